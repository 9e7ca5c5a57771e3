// How a string grid paints itself: only here, in WM_PAINT, with the system colours.
#include <windows.h>

#include "framework/common/cell_text_layout.h"
#include "framework/win32/contrast.h"
#include "framework/win32/t_string_grid.h"
#include "framework/win32/utf16.h"

namespace {

void Fill(HDC dc, const RECT& area, int colour) { FillRect(dc, &area, GetSysColorBrush(colour)); }

// Grey boundaries where the scheme's greys stand out from the window colour, darker ones where
// they do not.
int LineColour() {
  return ContrastingSysColor({COLOR_BTNSHADOW, COLOR_GRAYTEXT, COLOR_3DDKSHADOW, COLOR_WINDOWTEXT},
                             COLOR_WINDOW);
}

struct CellColours {
  int background;
  int text;
};

// The selection of the grid that has the focus in the highlight colour, that of another grid in
// the grey of the lines; each stands out from the plain cells around it.
CellColours SelectionColours(bool focused) {
  const int background =
      focused
          ? ContrastingSysColor({COLOR_HIGHLIGHT, COLOR_HOTLIGHT, COLOR_WINDOWTEXT}, COLOR_WINDOW)
          : LineColour();
  if (background == COLOR_HIGHLIGHT) return {background, COLOR_HIGHLIGHTTEXT};
  return {background, ReadableOn(SysRgb(background), COLOR_WINDOWTEXT, COLOR_WINDOW, SysRgb)};
}

}  // namespace

// The cells on the window colour, each followed by its line.
// The selected cells, the focused one among them, show where typing goes: with the focus, in the
// highlight colour, the focused cell inside a focus rectangle; without it, in a grey, as an
// inactive selection.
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
  const int line_colour = LineColour();
  const CellColours selected_colours = SelectionColours(focused);
  for (int row = 0; row < row_count_; ++row) {
    for (int column = 0; column < col_count_; ++column) {
      const RECT cell = CellRect(column, row);
      if (cell.left >= client.right || cell.top >= client.bottom) continue;
      const bool current = column == col_ && row == row_;
      const bool selected = column >= selection.left && column <= selection.right &&
                            row >= selection.top && row <= selection.bottom;
      int background = COLOR_WINDOW;
      int text_colour = COLOR_WINDOWTEXT;
      if (selected && !(current && editor_open_)) {
        background = selected_colours.background;
        text_colour = selected_colours.text;
      }
      Fill(dc, cell, background);
      if (line > 0) {
        Fill(dc, RECT{cell.right, cell.top, cell.right + line, cell.bottom + line},
             HasOption(options_, goVertLine) ? line_colour : COLOR_WINDOW);
        Fill(dc, RECT{cell.left, cell.bottom, cell.right, cell.bottom + line},
             HasOption(options_, goHorzLine) ? line_colour : COLOR_WINDOW);
      }
      if (current && editor_open_) continue;  // the editor shows the text
      const std::wstring text = Utf16Beginning(
          cells_.Get(column, row), VisibleCharacters(static_cast<int>(cell.right - cell.left)));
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
