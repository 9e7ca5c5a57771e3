// The options of a string grid that the grid honours, the same on every platform. A form's
// description names them ("goEditing|goTabs"); one that the grid does not do, such as
// goRowSizing, is refused as the program is built (tools/generate_form.py).
#pragma once

#include <cstdint>

enum GridOption : std::uint32_t {
  goFixedVertLine = 1u << 0,
  goFixedHorzLine = 1u << 1,
  goVertLine = 1u << 2,
  goHorzLine = 1u << 3,
  goRangeSelect = 1u << 4,
  goEditing = 1u << 10,
  goTabs = 1u << 11,
};
using GridOptions = std::uint32_t;

inline constexpr GridOptions kDefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

constexpr bool HasOption(GridOptions options, GridOption option) { return (options & option) != 0; }
