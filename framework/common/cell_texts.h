// The texts of a grid's cells, addressed by column and row, kept across a change of the grid's
// size. `Text` is the platform's string type.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

template <class Text>
class CellTexts {
 public:
  CellTexts(int columns, int rows) : columns_(columns), rows_(rows), texts_(Count(columns, rows)) {}

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  bool Contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns_ && row < rows_;
  }
  // The place of a cell among all of them, row by row.
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }

  // Keeps the text of every cell that exists at both sizes; new cells are empty. Nothing changes
  // when memory runs out for the new size.
  void Resize(int columns, int rows) {
    std::vector<Text> texts(Count(columns, rows));
    for (int row = 0; row < std::min(rows, rows_); ++row) {
      for (int column = 0; column < std::min(columns, columns_); ++column) {
        texts[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
              static_cast<std::size_t>(column)] = std::move(texts_[Index(column, row)]);
      }
    }
    columns_ = columns;
    rows_ = rows;
    texts_ = std::move(texts);
  }

  // A cell that was never written, or lies outside the grid, reads as empty.
  const Text& Get(int column, int row) const {
    static const Text kNeverWritten;
    return Contains(column, row) ? texts_[Index(column, row)] : kNeverWritten;
  }

  // Stores the text; false when the cell held it already. A cell outside the grid is an error.
  bool Set(int column, int row, const Text& text) {
    if (!Contains(column, row)) throw std::out_of_range("Grid index out of range");
    Text& cell = texts_[Index(column, row)];
    if (cell == text) return false;
    cell = text;
    return true;
  }

 private:
  static std::size_t Count(int columns, int rows) {
    return static_cast<std::size_t>(std::max(columns, 0)) *
           static_cast<std::size_t>(std::max(rows, 0));
  }

  int columns_;
  int rows_;
  std::vector<Text> texts_;
};
