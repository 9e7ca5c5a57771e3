#include "framework/qt/grid_cells.h"

#include "framework/qt/last_resort.h"

GridCells::GridCells(int columns, int rows, QObject* parent)
    : QAbstractTableModel(parent), texts_(columns, rows) {}

void GridCells::Resize(int columns, int rows) {
  if (columns == texts_.Columns() && rows == texts_.Rows()) return;
  beginResetModel();
  texts_.Resize(columns, rows);
  endResetModel();
}

void GridCells::SetEditable(bool editable) {
  if (editable == editable_) return;
  editable_ = editable;
  if (texts_.Rows() > 0 && texts_.Columns() > 0) {
    emit dataChanged(index(0, 0), index(texts_.Rows() - 1, texts_.Columns() - 1));
  }
}

const QString& GridCells::Text(int column, int row) const { return texts_.Get(column, row); }

void GridCells::SetText(int column, int row, const QString& text) {
  if (!texts_.Set(column, row, text)) return;
  // One shared list of the changed roles, not a new one for every change.
  static const QList<int> kTextRoles{Qt::DisplayRole, Qt::EditRole};
  const QModelIndex changed = index(row, column);
  try {
    emit dataChanged(changed, changed, kTextRoles);
  } catch (...) {
    // The text is stored, but a view of Qt's failed half way through taking it in: the caller
    // must not be told that the write failed, nor can the program run on with that view.
    EndInLastResort();
  }
}

int GridCells::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : texts_.Rows();
}

int GridCells::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : texts_.Columns();
}

QVariant GridCells::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Text(index.column(), index.row());
}

bool GridCells::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  SetText(index.column(), index.row(), value.toString());
  return true;
}

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable_) flags |= Qt::ItemIsEditable;
  return flags;
}
