// The options of a string grid, how a stored form names them ("goEditing|goTabs"), and what a
// grid refuses as its form is loaded, the same on every platform.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/common/basic_types.h"
#include "framework/common/form_description.h"

enum GridOption : std::uint32_t {
  goFixedVertLine = 1u << 0,
  goFixedHorzLine = 1u << 1,
  goVertLine = 1u << 2,
  goHorzLine = 1u << 3,
  goRangeSelect = 1u << 4,
  goDrawFocusSelected = 1u << 5,
  goRowSizing = 1u << 6,
  goColSizing = 1u << 7,
  goRowMoving = 1u << 8,
  goColMoving = 1u << 9,
  goEditing = 1u << 10,
  goTabs = 1u << 11,
  goRowSelect = 1u << 12,
  goAlwaysShowEditor = 1u << 13,
  goThumbTracking = 1u << 14,
};
using GridOptions = std::uint32_t;

inline constexpr GridOptions kDefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

// What a grid does not do; a description that asks for it is refused as it is loaded. The lines
// of fixed cells are no such option: there are no fixed cells for them to act on.
inline constexpr GridOptions kGridOptionsNotHonoured =
    goDrawFocusSelected | goRowSizing | goColSizing | goRowMoving | goColMoving | goRowSelect |
    goAlwaysShowEditor | goThumbTracking;

constexpr bool HasOption(GridOptions options, GridOption option) { return (options & option) != 0; }

// The options named in `names`, separated by "|" with optional spaces; the empty text is no
// option. Throws std::invalid_argument naming the first name that is no grid option.
GridOptions ParseGridOptions(std::string_view names);

// The names of the options, in the order declared above, separated by "|".
String GridOptionNames(GridOptions options);

// The options of a stored Options setting; none for a value that is no text of option names.
std::optional<GridOptions> StoredGridOptions(const StoredValue& value);

// A grid has no fixed cells: FixedCols and FixedRows are 0 unless a description sets them, and
// then refused.
inline constexpr int kGridFixedCells = 0;

// Throws EReadError naming the first stored setting of the grid `grid` on the form `form` that
// the grid would not honour: fixed cells, or options of kGridOptionsNotHonoured.
void RefuseWhatGridsDoNotHonour(std::string_view form, std::string_view grid, int fixed_cols,
                                int fixed_rows, GridOptions options);
