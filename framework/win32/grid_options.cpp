/*
 * Turns option bits into names joined by bars and back, both ways through one table, so text
 * written from named bits parses to the same bits.
 */
#include "framework/win32/grid_options.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// An option added to the enum needs an entry here, or parsing throws on its name.
constexpr std::array<std::pair<std::string_view, GridOption>, 15> kNames{{
    {"goFixedVertLine", goFixedVertLine},
    {"goFixedHorzLine", goFixedHorzLine},
    {"goVertLine", goVertLine},
    {"goHorzLine", goHorzLine},
    {"goRangeSelect", goRangeSelect},
    {"goDrawFocusSelected", goDrawFocusSelected},
    {"goRowSizing", goRowSizing},
    {"goColSizing", goColSizing},
    {"goRowMoving", goRowMoving},
    {"goColMoving", goColMoving},
    {"goEditing", goEditing},
    {"goTabs", goTabs},
    {"goRowSelect", goRowSelect},
    {"goAlwaysShowEditor", goAlwaysShowEditor},
    {"goThumbTracking", goThumbTracking},
}};

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // For blank text `first` is npos, and substr would throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

GridOption OptionNamed(std::string_view name) {
  for (const auto& [known, option] : kNames) {
    if (known == name) return option;
  }
  throw std::invalid_argument("'" + std::string(name) + "' is not a grid option");
}

}  // namespace

GridOptions ParseGridOptions(std::string_view names) {
  GridOptions options = 0;
  // Only wholly blank text means no options: an empty piece, as after the bar in "goTabs|",
  // throws.
  if (Trimmed(names).empty()) return options;
  while (true) {
    const auto bar = names.find('|');
    // At the last name npos makes substr take the rest: "goEditing | goTabs" gives 0x400, then
    // 0xC00.
    options |= OptionNamed(Trimmed(names.substr(0, bar)));
    if (bar == std::string_view::npos) return options;
    names.remove_prefix(bar + 1);
  }
}

String GridOptionNames(GridOptions options) {
  String names;
  for (const auto& [name, option] : kNames) {
    // Bits without a table entry are dropped with no error.
    if (!(options & option)) continue;
    if (!names.empty()) names += '|';
    names += name;
  }
  return names;
}
