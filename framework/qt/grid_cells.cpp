#include "framework/qt/grid_cells.h"

#include <algorithm>
#include <stdexcept>

#include "framework/qt/last_resort.h"

GridCells::GridCells(int columns, int rows, QObject* parent)
    : QAbstractTableModel(parent),
      columns_(columns),
      rows_(rows),
      texts_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

std::size_t GridCells::Offset(int column, int row) const {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(column);
}

void GridCells::Resize(int columns, int rows) {
  if (columns == columns_ && rows == rows_) return;
  std::vector<QString> texts(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  for (int row = 0; row < std::min(rows, rows_); ++row)
    for (int column = 0; column < std::min(columns, columns_); ++column)
      texts[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
            static_cast<std::size_t>(column)] = std::move(texts_[Offset(column, row)]);
  beginResetModel();
  columns_ = columns;
  rows_ = rows;
  texts_ = std::move(texts);
  endResetModel();
}

void GridCells::SetEditable(bool editable) {
  if (editable == editable_) return;
  editable_ = editable;
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

const QString& GridCells::Text(int column, int row) const {
  static const QString kNeverWritten;
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return kNeverWritten;
  return texts_[Offset(column, row)];
}

void GridCells::SetText(int column, int row, const QString& text) {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
    throw std::out_of_range("Grid index out of range");
  QString& cell = texts_[Offset(column, row)];
  if (cell == text) return;
  cell = text;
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

int GridCells::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridCells::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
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
