// What assistive technology finds in a string grid: a table of its cells, without the header
// sections that the grid keeps hidden, in which only the focused grid's current cell is focused
// and an open cell editor is the focused text object; after them, once the program has written
// rows, the notification that announced them.
#pragma once

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <map>
#include <utility>

class TStringGrid;

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(TStringGrid* grid);
  ~GridAccessible() override;

  // The child number of a cell, as the grid's events name it.
  static int ChildIndex(int column, int row, int columns) { return row * columns + column; }

  TStringGrid* Grid() const;
  // The child number of the announcement of the written rows, or -1 before the first.
  int AnnouncementIndex() const;
  void* interface_cast(QAccessible::InterfaceType type) override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int /*column*/) const override { return {}; }
  QString rowDescription(int /*row*/) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int /*column*/) const override { return false; }
  bool isRowSelected(int /*row*/) const override { return false; }
  bool selectRow(int /*row*/) override { return false; }
  bool selectColumn(int /*column*/) override { return false; }
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  QAccessibleInterface* Editor() const;
  QAccessibleInterface* Announcement() const;
  void ForgetCells();

  // One interface per cell, made when first asked for and kept until the cell count changes.
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
  mutable QAccessible::Id announcement_ = 0;  // made when first asked for, kept with the table
};
