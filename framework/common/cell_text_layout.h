// Where a cell's text stands in its cell, how much of it can show there and how much of it a
// tooltip shows; the same on every platform.
#pragma once

#include <cstddef>

// A cell's text starts this many pixels right of and below the cell's top-left corner, at 96 dpi.
inline constexpr int kCellTextOffset = 2;

// The most of a text that can show in a cell `width` pixels wide, so that a very long text is not
// laid out whole for every paint: no visible character is narrower than a pixel, so twice the
// width is ample.
constexpr std::size_t VisibleCharacters(int width) {
  return 2 * static_cast<std::size_t>(width > 0 ? width : 0) + 8;
}

// The most of a cell's text that its tooltip shows; a longer text shows its beginning and "…".
// A tip is read at a glance, and a text of a million characters would make one larger than any
// screen, slow to lay out.
inline constexpr std::size_t kTipCharacters = 2000;
