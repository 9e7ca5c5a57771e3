/*
 * Each setter here stores its value before it calls SettingsChanged, so the platform's override
 * finds the new one in place. The call comes even when the value is unchanged. A count of 0
 * becomes 1, a width of -3 becomes 0.
 */
#include "framework/common/grid_settings.h"

#include <algorithm>

void GridSettings::SetColCount(int count) {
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
