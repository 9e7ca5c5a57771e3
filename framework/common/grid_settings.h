// The stored settings of a string grid and the rules they keep, the same on every platform: at
// least one column and one row, no negative size or line width, fixed cells as stored (a grid
// refuses them at load), and how a form description gives each of them.
#pragma once

#include <string_view>

#include "framework/common/form_description.h"
#include "framework/common/grid_options.h"

class GridSettings {
 public:
  int ColCount() const { return col_count_; }
  void SetColCount(int count);
  int RowCount() const { return row_count_; }
  void SetRowCount(int count);
  // As stored; anything but 0 is refused at load.
  int FixedCols() const { return fixed_cols_; }
  void SetFixedCols(int count) { fixed_cols_ = count; }
  int FixedRows() const { return fixed_rows_; }
  void SetFixedRows(int count) { fixed_rows_ = count; }
  int DefaultColWidth() const { return default_col_width_; }
  void SetDefaultColWidth(int width);
  int DefaultRowHeight() const { return default_row_height_; }
  void SetDefaultRowHeight(int height);
  int GridLineWidth() const { return grid_line_width_; }
  void SetGridLineWidth(int width);
  GridOptions Options() const { return options_; }
  void SetOptions(GridOptions options);

  // One stored setting of the grid: the counts and sizes as numbers, Options as option names
  // ("goEditing|goTabs"); kUnknownSetting for a setting that is not the grid's own.
  SettingResult ApplyGridSetting(const StoredSetting& setting);

 protected:
  enum class Change { kCounts, kSizes, kLines, kOptions };

  GridSettings() = default;
  ~GridSettings() = default;
  GridSettings(const GridSettings&) = delete;
  GridSettings& operator=(const GridSettings&) = delete;

  // The platform's grid follows each change of its settings.
  virtual void SettingsChanged(Change change) = 0;

  // Throws EReadError naming each setting that the grid `grid` of the form `form` would not
  // honour: fixed cells or an option of kGridOptionsNotHonoured.
  void RefuseWhatIsNotHonoured(std::string_view form, std::string_view grid) const;

  int col_count_ = 5;
  int row_count_ = 5;
  int fixed_cols_ = kGridFixedCells;
  int fixed_rows_ = kGridFixedCells;
  int default_col_width_ = 64;
  int default_row_height_ = 24;
  int grid_line_width_ = 1;
  GridOptions options_ = kDefaultGridOptions;
};
