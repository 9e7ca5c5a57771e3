// The words in which assistive technology tells of a grid's cells, the same on every platform:
// columns are counted from 1 for the listener, as they are seen.
#pragma once

#include <span>
#include <string_view>

#include "framework/common/basic_types.h"

// "столбец 3 из 5" for column 2 (counted from 0) of a grid of five.
String ColumnPlace(int column, int columns);

// A cell's spoken name: its whole text, or "пусто" for an empty cell, which a reader reading a
// row would otherwise pass over in silence.
String CellName(std::string_view text);

// The description of a cell: its column, and, for the cell that takes the focus as the focus
// enters the grid, the grid's own description after it, which tells how to leave the grid.
String CellDescription(int column, int columns, std::string_view entry_hint = {});

// The name of the editor open on a cell: the grid's name and the cell's column,
// "Исходный массив, столбец 3 из 5"; the column alone for a grid without a name.
String CellEditorName(std::string_view grid_name, int column, int columns);

// What a reader is told when the program has written a grid's row: the grid's name and each
// cell's spoken name, "Искомый массив: 6, 2, 8, 4, 10".
String RowAnnouncement(std::string_view grid_name, std::span<const String> texts);
