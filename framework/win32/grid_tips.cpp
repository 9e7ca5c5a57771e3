// A cell whose text is cut at its edge shows its whole text as a tooltip while the mouse rests
// on it: a tool of the grid's tooltip window for each cell, whose text is asked for as it is
// about to show. The open editor is a tool too: it shows what it says in place of a text too
// long for it, which its width cuts.
#include <algorithm>

#include "framework/common/cell_text_layout.h"
#include "framework/win32/t_string_grid.h"
#include "framework/win32/utf16.h"

namespace {

constexpr int kMaximumTipWidth = 600;  // wider tips wrap into lines

}  // namespace

void TStringGrid::CreateTips() {
  INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&classes);
  tips_.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                              GetModuleHandleW(nullptr), nullptr));
  // Without tips the grid still works; a cut cell is then read whole only by copying it.
  if (!tips_) return;
  SendMessageW(tips_.get(), TTM_SETMAXTIPWIDTH, 0, kMaximumTipWidth);
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(editor_.get());
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(tips_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// One tool per cell that shows in the grid's client area, at the cell's place.
void TStringGrid::UpdateTips() {
  if (!tips_) return;
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = Handle();
  for (UINT_PTR id = 1; id <= tip_count_; ++id) {
    tool.uId = id;
    SendMessageW(tips_.get(), TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
  }
  tip_count_ = 0;
  RECT client;
  GetClientRect(Handle(), &client);
  for (int row = 0; row < row_count_; ++row) {
    for (int column = 0; column < col_count_; ++column) {
      const RECT cell = CellRect(column, row);
      if (cell.left >= client.right || cell.top >= client.bottom) continue;
      tool.uFlags = TTF_SUBCLASS;
      tool.uId = cells_.Index(column, row) + 1;
      tool.rect = cell;
      tool.lpszText = LPSTR_TEXTCALLBACKW;
      SendMessageW(tips_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
      tip_count_ = std::max<std::size_t>(tip_count_, tool.uId);
    }
  }
}

// The tip's text: the cell's whole text where it is cut at the cell's edge, none where it shows
// whole; over the editor, what it says in place of a text too long for it.
void TStringGrid::OnTipText(NMTTDISPINFOW& info) {
  info.lpszText = const_cast<wchar_t*>(L"");
  if (info.hdr.idFrom == reinterpret_cast<UINT_PTR>(editor_.get())) {
    if (editor_open_ && GetWindowTextLengthW(editor_.get()) == 0) {
      info.lpszText = too_long_notice_.data();
    }
    return;
  }
  const auto index = static_cast<int>(info.hdr.idFrom) - 1;
  if (index < 0 || col_count_ <= 0) return;
  const int column = index % col_count_;
  const int row = index / col_count_;
  // Enough more than a tip shows to tell whether it shows the beginning only, a pair included.
  const std::wstring text = Utf16Beginning(cells_.Get(column, row), kTipCharacters + 2);
  const RECT cell = CellRect(column, row);
  const int room = cell.right - cell.left - TextOffset();
  // A character is at least a pixel wide: a text longer than the room is cut without measuring.
  bool cut = text.size() > static_cast<std::size_t>(std::max(room, 0));
  if (!cut && !text.empty()) {
    const HDC dc = GetDC(Handle());
    const HGDIOBJ old = SelectObject(dc, font_);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);
    cut = extent.cx > room;
  }
  if (!cut) return;
  tip_text_ = text.size() > kTipCharacters
                  ? Utf16Beginning(cells_.Get(column, row), kTipCharacters) + L"\u2026"
                  : text;
  info.lpszText = tip_text_.data();
}
