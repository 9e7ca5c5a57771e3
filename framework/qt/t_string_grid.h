// A grid of text cells addressed by column and row, edited in place where its options allow. It
// has no fixed cells: each cell is an ordinary one.
#pragma once

#include <QTableView>

#include "framework/common/basic_types.h"
#include "framework/common/grid_options.h"

class GridCells;
class GridCellDelegate;

class TStringGrid : public QTableView, public TObject {
  Q_OBJECT
  Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
  Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
  Q_PROPERTY(int FixedCols READ FixedCols WRITE SetFixedCols)
  Q_PROPERTY(int FixedRows READ FixedRows WRITE SetFixedRows)
  Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)
  Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
  Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE SetGridLineWidth)

 public:
  static constexpr const char* kClassName = "TStringGrid";

  explicit TStringGrid(QWidget* parent = nullptr);

  // The text of a cell; a cell that was never written, or lies outside the grid, reads as empty.
  String Cells(int column, int row) const;
  // Stores the text and repaints the cell; counts, focus and selection stay as they are.
  void SetCells(int column, int row, const String& text);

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

  // Once the stored description has been read into the grid, throws EReadError naming each
  // setting that the grid would not honour: fixed cells or an option of kGridOptionsNotHonoured.
  void Loaded() const;

  // The column of the focused cell.
  int Col() const;
  // Whether the focused cell's editor is open.
  bool EditorMode() const;
  // The open cell editor, or null.
  QWidget* CellEditor() const;
  // A cell's own area, without the grid line that follows it.
  QRect visualRect(const QModelIndex& index) const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyboardSearch(const QString& search) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                   const QList<int>& roles) override;

 private:
  enum class EditorStart { kSelectAll, kCaretAtEnd };

  void OpenEditor(EditorStart start);
  void MoveByTab(bool forward);
  void OnEditorTab(bool forward);
  void FocusCell(int column, int row);
  // Tells assistive technology that the current cell has the focus, while the grid has it.
  void AnnounceFocusedCell();
  void ApplyCounts();
  void ApplySizes();
  void ApplyOptions();
  void UpdateScrollBars();
  // The width of the line after each column (goVertLine) and after each row (goHorzLine); 0 where
  // there is none.
  int ColumnLine() const;
  int RowLine() const;
  void DrawGridLines();
  void DrawSunkenEdge();

  int col_count_ = 5;
  int row_count_ = 5;
  int fixed_cols_ = kGridFixedCells;
  int fixed_rows_ = kGridFixedCells;
  int default_col_width_ = 64;
  int default_row_height_ = 24;
  int grid_line_width_ = 1;
  GridOptions options_ = kDefaultGridOptions;
  bool forwarding_key_ = false;  // a key is on its way from the grid to its editor
  GridCells* cells_;
  GridCellDelegate* delegate_;
};
