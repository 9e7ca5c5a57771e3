#include "framework/qt/grid_cell_accessible.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QWidget>

#include "framework/common/cell_place.h"
#include "framework/qt/t_string_grid.h"

GridCellAccessible::GridCellAccessible(TStringGrid* grid, int column, int row)
    : grid_(grid), column_(column), row_(row) {}

bool GridCellAccessible::isValid() const {
  return grid_ && column_ < grid_->ColCount() && row_ < grid_->RowCount();
}

QWindow* GridCellAccessible::window() const {
  return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* GridCellAccessible::parent() const {
  return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

// The name is the whole text, never cut as the cell draws it, so that a reader hears what the
// cell holds, and says so of an empty cell; the value is the text itself. The description says
// where the cell stands, and as the focus enters the grid, how to leave it.
QString GridCellAccessible::text(QAccessible::Text type) const {
  if (!isValid()) return {};
  switch (type) {
    case QAccessible::Name:
      return QString::fromStdString(CellName(grid_->Cells(column_, row_)));
    case QAccessible::Value:
      return QString::fromStdString(grid_->Cells(column_, row_));
    case QAccessible::Description:
      return QString::fromStdString(CellDescription(column_, grid_->ColCount(),
                                                    grid_->EntryHint(column_, row_).toStdString()));
    default:
      return {};
  }
}

QRect GridCellAccessible::rect() const {
  if (!isValid()) return {};
  const QRect cell = grid_->visualRect(grid_->model()->index(row_, column_));
  return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  const QModelIndex cell = grid_->model()->index(row_, column_);
  const bool selectable = cell.flags().testFlag(Qt::ItemIsSelectable);
  state.focusable = selectable;
  state.selectable = selectable;
  state.selected = isSelected();
  // A cell of a grid that takes no typing is read-only, so that a reader says so, as on Windows.
  state.editable = cell.flags().testFlag(Qt::ItemIsEditable);
  state.readOnly = !state.editable;
  state.invisible = !grid_->viewport()->rect().intersects(grid_->visualRect(cell));
  // Only the grid that takes the typing has a focused cell; while its editor is open, the editor
  // is focused instead.
  state.focused = grid_->hasFocus() && grid_->isActiveWindow() && grid_->currentIndex() == cell;
  return state;
}

// The editor open on this cell controls it: a reader that meets the editor learns which cell it
// writes, and one on the cell learns that it is being edited.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> GridCellAccessible::relations(
    QAccessible::Relation match) const {
  if (!isValid() || !match.testFlag(QAccessible::Controller)) return {};
  QWidget* editor = grid_->CellEditor();
  if (!editor || grid_->currentIndex() != grid_->model()->index(row_, column_)) return {};
  QAccessibleInterface* editor_interface = QAccessible::queryAccessibleInterface(editor);
  if (!editor_interface) return {};
  return {{editor_interface, QAccessible::Controller}};
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

bool GridCellAccessible::isSelected() const {
  return isValid() && grid_->selectionModel()->isSelected(grid_->model()->index(row_, column_));
}
