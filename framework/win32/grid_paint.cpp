// How a string grid paints itself: only here, in WM_PAINT, with the system colours.
#include <windows.h>

#include <algorithm>

#include "framework/win32/t_string_grid.h"
#include "framework/win32/utf16.h"

namespace {

void Fill(HDC dc, const RECT& area, int colour) { FillRect(dc, &area, GetSysColorBrush(colour)); }

}  // namespace

// Ordinary cells on the window colour, fixed cells on the button face, each followed by its line.
// The selected cells, the focused one among them, show where typing goes: with the focus, in the
// highlight colour, the focused cell inside a focus rectangle; without it, in the button face
// colour, as an inactive selection.
void TStringGrid::OnPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(Handle(), &paint);
  RECT client;
  GetClientRect(Handle(), &client);
  Fill(dc, client, COLOR_WINDOW);

  const HGDIOBJ old_font = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  const bool focused = GetFocus() == Handle() || (editor_open_ && GetFocus() == editor_.get());
  const int line = LineWidth();
  const RECT selection = Selection();
  for (int row = 0; row < row_count_; ++row) {
    for (int column = 0; column < col_count_; ++column) {
      const RECT cell = CellRect(column, row);
      if (cell.left >= client.right || cell.top >= client.bottom) continue;
      const bool fixed = column < fixed_cols_ || row < fixed_rows_;
      const bool current = column == col_ && row == row_ && !fixed;
      const bool selected = !fixed && column >= selection.left && column <= selection.right &&
                            row >= selection.top && row <= selection.bottom;
      int background = fixed ? COLOR_BTNFACE : COLOR_WINDOW;
      int text_colour = COLOR_WINDOWTEXT;
      if (selected && !(current && editor_open_)) {
        background = focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE;
        text_colour = focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT;
      }
      Fill(dc, cell, background);
      if (line > 0) {
        const GridOptions vertical = fixed ? goFixedVertLine : goVertLine;
        const GridOptions horizontal = fixed ? goFixedHorzLine : goHorzLine;
        Fill(dc, RECT{cell.right, cell.top, cell.right + line, cell.bottom + line},
             (options_ & vertical) ? COLOR_BTNFACE : COLOR_WINDOW);
        Fill(dc, RECT{cell.left, cell.bottom, cell.right, cell.bottom + line},
             (options_ & horizontal) ? COLOR_BTNFACE : COLOR_WINDOW);
      }
      if (current && editor_open_) continue;  // the editor shows the text
      const std::wstring text = ToUtf16(Cells(column, row));
      SetTextColor(dc, GetSysColor(text_colour));
      RECT clip = cell;
      // The text starts a little right of and below the cell's corner, clipped to the cell.
      ExtTextOutW(dc, cell.left + TextOffset(), cell.top + TextOffset(), ETO_CLIPPED, &clip,
                  text.c_str(), static_cast<UINT>(text.size()), nullptr);
      if (current && focused) DrawFocusRect(dc, &cell);
    }
  }
  SelectObject(dc, old_font);
  EndPaint(Handle(), &paint);
}
