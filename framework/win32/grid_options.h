// The options of a string grid, and how a stored form names them ("goEditing|goTabs").
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/common/string.h"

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

// The options named in `names`, separated by "|" with optional spaces; the empty text is no
// option. Throws std::invalid_argument naming the first name that is no grid option.
GridOptions ParseGridOptions(std::string_view names);

// The names of the options, in the order declared above, separated by "|".
String GridOptionNames(GridOptions options);
