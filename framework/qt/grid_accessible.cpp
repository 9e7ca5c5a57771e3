/*
 * Answers assistive technology's questions about the string grid by numbering its children in one
 * sequence, on which the child count, the lookup by index and the lookup of an index must agree.
 * Counts, focus and selection are read from the grid at each call. Cell and announcement
 * interfaces are registered when first asked for; only their ids are kept here, and each use
 * fetches the pointer from Qt's cache again. Whoever drops an id must also delete its interface,
 * as the destructor and the reaction to model changes do.
 */
#include "framework/qt/grid_accessible.h"

#include <QItemSelectionModel>

#include "framework/qt/grid_announcement_accessible.h"
#include "framework/qt/grid_cell_accessible.h"
#include "framework/qt/t_string_grid.h"

GridAccessible::GridAccessible(TStringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

GridAccessible::~GridAccessible() {
  ForgetCells();
  if (announcement_) QAccessible::deleteAccessibleInterface(announcement_);
}

TStringGrid* GridAccessible::Grid() const { return static_cast<TStringGrid*>(widget()); }

// With two base classes, the table part lies at its own address, so the cast must come before the
// conversion to void*.
void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// The open editor, a child of the grid itself, while the user types into a cell.
QAccessibleInterface* GridAccessible::Editor() const {
  QWidget* editor = Grid()->CellEditor();
  return editor ? QAccessible::queryAccessibleInterface(editor) : nullptr;
}

// Null while the text is empty, even if an interface was registered earlier; that one is kept for
// the next text.
QAccessibleInterface* GridAccessible::Announcement() const {
  if (Grid()->Announcement().isEmpty()) return nullptr;
  if (!announcement_) {
    announcement_ =
        QAccessible::registerAccessibleInterface(new GridAnnouncementAccessible(Grid()));
  }
  return QAccessible::accessibleInterface(announcement_);
}

// Moves by one as an editor opens or closes: a grid of 2 rows and 3 columns gives 6 without an
// editor, 7 with one.
int GridAccessible::AnnouncementIndex() const {
  return Announcement() ? rowCount() * columnCount() + (Editor() ? 1 : 0) : -1;
}

int GridAccessible::columnCount() const { return Grid()->ColCount(); }

int GridAccessible::rowCount() const { return Grid()->RowCount(); }

// The cells in reading order, then the open editor, then the announcement.
int GridAccessible::childCount() const {
  return rowCount() * columnCount() + (Editor() ? 1 : 0) + (Announcement() ? 1 : 0);
}

QAccessibleInterface* GridAccessible::child(int index) const {
  const int cells = rowCount() * columnCount();
  if (index < 0) return nullptr;
  // With 3 columns, index 7 is row 2, column 1. An index below the cell count implies at least one
  // column, so the division is never by zero.
  if (index < cells) return cellAt(index / columnCount(), index % columnCount());
  QAccessibleInterface* editor = Editor();
  if (editor && index == cells) return editor;
  return index == AnnouncementIndex() ? Announcement() : nullptr;
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  // Cells and the announcement have no object, so without the first test they would match a closed
  // editor, which is null too.
  if (child->object() && child->object() == Grid()->CellEditor()) {
    return rowCount() * columnCount();
  }
  if (announcement_ && child == QAccessible::accessibleInterface(announcement_)) {
    return AnnouncementIndex();
  }
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (!cell || cell->table() != this) return -1;
  return ChildIndex(cell->columnIndex(), cell->rowIndex(), columnCount());
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  TStringGrid* grid = Grid();
  // The editor comes first because it covers the cell that the grid would find at the same point.
  if (QAccessibleInterface* editor = Editor(); editor && editor->rect().contains(x, y)) {
    return editor;
  }
  const QModelIndex cell = grid->indexAt(grid->viewport()->mapFromGlobal(QPoint(x, y)));
  return cell.isValid() ? cellAt(cell.row(), cell.column()) : nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const {
  // A focused editor takes the focus from the grid, so it must be asked before the grid's own
  // focus is tested.
  if (QAccessibleInterface* editor = Editor(); editor && editor->state().focused) return editor;
  const QModelIndex current = Grid()->currentIndex();
  if (!Grid()->hasFocus() || !current.isValid()) return nullptr;
  return cellAt(current.row(), current.column());
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  // The key is column first, the reverse of the parameters: row 2, column 1 is kept under {1, 2}.
  auto found = cells_.find({column, row});
  if (found == cells_.end()) {
    // Registered interfaces belong to Qt's accessibility cache until they are deleted below.
    const QAccessible::Id id =
        QAccessible::registerAccessibleInterface(new GridCellAccessible(Grid(), column, row));
    found = cells_.emplace(std::pair{column, row}, id).first;
  }
  return QAccessible::accessibleInterface(found->second);
}

int GridAccessible::selectedCellCount() const {
  return static_cast<int>(Grid()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
  QList<QAccessibleInterface*> selected;
  for (const QModelIndex& cell : Grid()->selectionModel()->selectedIndexes())
    selected << cellAt(cell.row(), cell.column());
  return selected;
}

// Texts change in place; a change of the counts makes every cell anew.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
  // Cell interfaces read their text from the grid when asked, so changed data leaves them usable.
  if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) ForgetCells();
}

void GridAccessible::ForgetCells() {
  for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  cells_.clear();
}
