// Where Tab moves the focused cell of a grid that keeps Tab for itself.
#pragma once

struct GridCell {
  int column = 0;
  int row = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// One cell on in reading order, from the last cell back to the first; backward the other way
// round. A grid of no cells keeps the cell it has.
constexpr GridCell CellAfterTab(GridCell from, int columns, int rows, bool forward) {
  const int cells = columns * rows;
  if (cells <= 0) return from;
  const int position = from.row * columns + from.column;
  const int next = ((position + (forward ? 1 : -1)) % cells + cells) % cells;
  return {next % columns, next / columns};
}
