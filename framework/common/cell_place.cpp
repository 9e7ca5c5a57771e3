/*
 * Words a cell's position by column, with the grid's name and a comma in front only when there is
 * one.
 */
#include "framework/common/cell_place.h"

#include <string>

String ColumnPlace(int column, int columns) {
  return "столбец " + std::to_string(column + 1) + " из " + std::to_string(columns);
}

String CellEditorName(std::string_view grid_name, int column, int columns) {
  String name(grid_name);
  if (!name.empty()) name += ", ";
  return name + ColumnPlace(column, columns);
}
