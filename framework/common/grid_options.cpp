/*
 * Converts grid options between their stored text and a bit mask, and refuses the settings a grid
 * cannot honour. One table of names serves both directions, so what GridOptionNames writes,
 * ParseGridOptions reads back. Parsing reports a bad name by throwing, and StoredGridOptions turns
 * that into an empty optional for callers that apply settings.
 */
#include "framework/common/grid_options.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/common/form_description.h"

namespace {

// Kept in the order of the bits, since GridOptionNames writes names in table order. A new option
// needs an entry here and a matching array size.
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
  if (first == std::string_view::npos) return {};
  // At least one character is not a space here, so the second search succeeds. For " goTabs " the
  // positions are 1 and 6, giving 6 characters.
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
  // Text that is blank as a whole means no options, but an empty name beside a bar, as in
  // "goEditing|", reaches OptionNamed and throws.
  if (Trimmed(names).empty()) return options;
  while (true) {
    const auto bar = names.find('|');
    // For "goEditing | goTabs" the passes add 1024 and 2048, giving 3072. Without a further bar,
    // substr takes all the rest. A repeated name changes nothing.
    options |= OptionNamed(Trimmed(names.substr(0, bar)));
    if (bar == std::string_view::npos) return options;
    names.remove_prefix(bar + 1);
  }
}

String GridOptionNames(GridOptions options) {
  String names;
  for (const auto& [name, option] : kNames) {
    // Bits that have no name in the table are left out of the text.
    if (!(options & option)) continue;
    if (!names.empty()) names += '|';
    names += name;
  }
  return names;
}

std::optional<GridOptions> StoredGridOptions(const StoredValue& value) {
  const auto* names = std::get_if<String>(&value);
  // A stored empty text still gives a value, 0; nullopt is kept for a value of another kind or an
  // unknown name.
  if (!names) return std::nullopt;
  try {
    return ParseGridOptions(*names);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

void RefuseWhatGridsDoNotHonour(std::string_view form, std::string_view grid, int fixed_cols,
                                int fixed_rows, GridOptions options) {
  // Always throws, so each check below runs only when those before it have passed.
  const auto refuse = [&](const String& what, std::string_view why) {
    throw EReadError("The description of " + String(form) + " gives " + String(grid) + " " + what +
                     ", which a TStringGrid does not honour: " + String(why) + ".");
  };
  if (fixed_cols != kGridFixedCells) {
    refuse("FixedCols " + std::to_string(fixed_cols), "it has no fixed cells");
  }
  if (fixed_rows != kGridFixedCells) {
    refuse("FixedRows " + std::to_string(fixed_rows), "it has no fixed cells");
  }
  // Only the offending bits are named, all in one message: the default options with goRowSizing
  // added report just goRowSizing.
  if (const GridOptions refused = options & kGridOptionsNotHonoured) {
    refuse("the options " + GridOptionNames(refused), "it does not do what they ask");
  }
}
