// The words in which assistive technology tells where a grid cell stands, the same on every
// platform: columns are counted from 1 for the listener, as they are seen.
#pragma once

#include <string_view>

#include "framework/common/basic_types.h"

// "столбец 3 из 5" for column 2 (counted from 0) of a grid of five.
String ColumnPlace(int column, int columns);

// The name of the editor open on a cell: the grid's name and the cell's column,
// "Исходный массив, столбец 3 из 5"; the column alone for a grid without a name.
String CellEditorName(std::string_view grid_name, int column, int columns);
