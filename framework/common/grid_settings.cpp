/*
 * Keeps a string grid's settings within their limits and tells the platform's grid of changes.
 * Stored settings go through the same setters as calls from the program, so both get the same
 * limits and notices. The check for what a grid cannot honour is separate and judges the values
 * held when it is called, so it belongs after the stored settings have been applied.
 */
#include "framework/common/grid_settings.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

void GridSettings::SetColCount(int count) {
  // Out-of-range counts are raised, not refused: 0 or -3 becomes 1. The field is set before the
  // notice, so that SettingsChanged sees the new value; the notice goes out even if the value is
  // the same.
  col_count_ = std::max(count, 1);
  SettingsChanged(Change::kCounts);
}

void GridSettings::SetRowCount(int count) {
  row_count_ = std::max(count, 1);
  SettingsChanged(Change::kCounts);
}

void GridSettings::SetDefaultColWidth(int width) {
  default_col_width_ = std::max(width, 0);
  SettingsChanged(Change::kSizes);
}

void GridSettings::SetDefaultRowHeight(int height) {
  default_row_height_ = std::max(height, 0);
  SettingsChanged(Change::kSizes);
}

void GridSettings::SetGridLineWidth(int width) {
  grid_line_width_ = std::max(width, 0);
  SettingsChanged(Change::kLines);
}

void GridSettings::SetOptions(GridOptions options) {
  options_ = options;
  SettingsChanged(Change::kOptions);
}

SettingResult GridSettings::ApplyGridSetting(const StoredSetting& setting) {
  using Setter = void (GridSettings::*)(int);
  // Each numeric setting is paired with its setter, so a stored value cannot bypass the setter's
  // limits.
  static constexpr std::pair<std::string_view, Setter> kNumbers[] = {
      {"ColCount", &GridSettings::SetColCount},
      {"RowCount", &GridSettings::SetRowCount},
      {"FixedCols", &GridSettings::SetFixedCols},
      {"FixedRows", &GridSettings::SetFixedRows},
      {"DefaultColWidth", &GridSettings::SetDefaultColWidth},
      {"DefaultRowHeight", &GridSettings::SetDefaultRowHeight},
      {"GridLineWidth", &GridSettings::SetGridLineWidth},
  };
  for (const auto& [name, setter] : kNumbers) {
    if (setting.name != name) continue;
    // The variant must hold exactly an int32: a stored bool or the text "5" is unfit, not
    // converted.
    const auto* number = std::get_if<std::int32_t>(&setting.value);
    if (!number) return SettingResult::kUnfitValue;
    (this->*setter)(*number);
    return SettingResult::kApplied;
  }
  if (setting.name != "Options") return SettingResult::kUnknownSetting;
  const std::optional<GridOptions> options = StoredGridOptions(setting.value);
  if (!options) return SettingResult::kUnfitValue;
  SetOptions(*options);
  return SettingResult::kApplied;
}

void GridSettings::RefuseWhatIsNotHonoured(std::string_view form, std::string_view grid) const {
  RefuseWhatGridsDoNotHonour(form, grid, fixed_cols_, fixed_rows_, options_);
}
