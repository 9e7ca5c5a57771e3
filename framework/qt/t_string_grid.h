// A grid of text cells addressed by column and row, edited in place where its options allow. It
// has no fixed cells: each cell is an ordinary one.
#pragma once

#include <QTableView>

#include "framework/common/grid_settings.h"
#include "framework/qt/t_control.h"

class GridCells;
class GridCellDelegate;

class TStringGrid : public QTableView, public TControl, public GridSettings {
  Q_OBJECT

 public:
  static constexpr const char* kClassName = "TStringGrid";

  explicit TStringGrid(QWidget* parent = nullptr);
  ~TStringGrid() override;

  // The text of a cell; a cell that was never written, or lies outside the grid, reads as empty.
  String Cells(int column, int row) const;
  // Stores the text and repaints the cell; counts, focus and selection stay as they are.
  void SetCells(int column, int row, const String& text);

  // The column of the focused cell.
  int Col() const;
  // Whether the focused cell's editor is open.
  bool EditorMode() const;
  // The open cell editor, or null.
  QWidget* CellEditor() const;
  // A cell's own area, without the grid line that follows it.
  QRect visualRect(const QModelIndex& index) const override;

  // What a screen reader is told as the focus enters the grid, with the cell that takes the focus:
  // the grid's description, for that cell until the focus moves on; empty for any other cell.
  QString EntryHint(int column, int row) const;
  // The last announcement of the rows the program wrote, "Искомый массив: 6, 2, 8, 4, 10"; empty
  // before the first.
  const QString& Announcement() const { return announcement_; }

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
  void keyboardSearch(const QString& search) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                   const QList<int>& roles) override;

 private:
  void SettingsChanged(Change change) override;
  enum class EditorStart { kSelectAll, kCaretAtEnd };

  void OpenEditor(EditorStart start);
  void MoveByTab(bool forward);
  void OnEditorTab(bool forward);
  void FocusCell(int column, int row);
  // Tells assistive technology that the current cell has the focus, while the grid has it.
  void AnnounceFocusedCell();
  // The focus has come into the grid from elsewhere, or gone out of it, or on to another cell.
  void OnFocusChanged(QWidget* old, QWidget* now);
  void EndEntry();
  void DescriptionChanged(const QModelIndex& cell);
  // Once the handler that wrote cells has returned: the written rows, as one announcement.
  void AnnounceWrittenRows();
  void ApplyCounts();
  void ApplySizes();
  void ApplyOptions();
  // The width of the line after each column (goVertLine) and after each row (goHorzLine); 0 where
  // there is none.
  int ColumnLine() const;
  int RowLine() const;
  void DrawGridLines();
  void DrawSunkenEdge();

  bool forwarding_key_ = false;  // a key is on its way from the grid to its editor
  bool entered_ = false;         // the focus came in and has not moved on since
  int first_written_row_ = -1;   // the rows written since the last announcement, if any
  int last_written_row_ = -1;
  QString announcement_;
  QMetaObject::Connection focus_follower_;
  GridCells* cells_;
  GridCellDelegate* delegate_;
};
