// The stored settings of a string grid and the rules they keep, the same on every platform: at
// least one column and one row, no negative size or line width, and no fixed cells (a
// description that asks for them is refused as the program is built).
#pragma once

#include "framework/common/grid_options.h"

class GridSettings {
 public:
  int ColCount() const { return col_count_; }
  void SetColCount(int count);
  int RowCount() const { return row_count_; }
  void SetRowCount(int count);
  // As stored: 0, the only count that a description may give.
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

 protected:
  enum class Change { kCounts, kSizes, kLines, kOptions };

  GridSettings() = default;
  ~GridSettings() = default;
  GridSettings(const GridSettings&) = delete;
  GridSettings& operator=(const GridSettings&) = delete;

  // The platform's grid follows each change of its settings.
  virtual void SettingsChanged(Change change) = 0;

  int col_count_ = 5;
  int row_count_ = 5;
  int fixed_cols_ = 0;
  int fixed_rows_ = 0;
  int default_col_width_ = 64;
  int default_row_height_ = 24;
  int grid_line_width_ = 1;
  GridOptions options_ = kDefaultGridOptions;
};
