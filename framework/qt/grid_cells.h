// The texts of a string grid, one per cell, addressed by column and row.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include "framework/common/cell_texts.h"

class GridCells : public QAbstractTableModel {
  Q_OBJECT

 public:
  GridCells(int columns, int rows, QObject* parent);

  // Keeps the text of every cell that exists at both sizes; new cells are empty.
  void Resize(int columns, int rows);
  void SetEditable(bool editable);

  const QString& Text(int column, int row) const;
  void SetText(int column, int row, const QString& text);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  CellTexts<QString> texts_;
  bool editable_ = false;
};
