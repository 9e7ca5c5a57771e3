// A cell's text too long for its editor: the editor stands empty and says so, the cell keeps the
// whole text, what is typed then replaces it, and a paste that would make the editor's text too
// long goes to the cell directly.
#include <string>
#include <string_view>

#include "framework/common/too_long_to_edit.h"
#include "framework/win32/clipboard.h"
#include "framework/win32/t_string_grid.h"
#include "framework/win32/utf16.h"

namespace {

// The longest text the editor holds. The system's edit control lays its whole text out again on
// every change; under Wine that takes time that grows with the square of the length: a keystroke
// in 10,000 characters takes some 60 ms, in 60,000 two seconds. The cell holds any length.
constexpr std::size_t kEditorCharacters = 10'000;

// The number as the user's locale writes it, its digits grouped: the locale's own format, less
// the decimals that it gives every number.
std::string LocaleNumber(std::size_t number) {
  const std::wstring digits = std::to_wstring(number);
  wchar_t grouped[64] = {};
  wchar_t decimal[5] = {};
  if (GetNumberFormatEx(LOCALE_NAME_USER_DEFAULT, 0, digits.c_str(), nullptr, grouped, 64) == 0 ||
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 5) == 0) {
    return FromUtf16(digits);
  }
  std::wstring text(grouped);
  if (const std::size_t point = text.rfind(decimal); point != std::wstring::npos) {
    text.resize(point);
  }
  return FromUtf16(text);
}

}  // namespace

// Gives the open editor the text, stored in no cell: the editor's own change is not a keystroke.
// A text too long for it leaves it empty, saying so.
void TStringGrid::LoadEditor(const String& text) {
  const std::size_t length = Utf16Length(text);
  loading_editor_ = true;
  if (length > kEditorCharacters) {
    too_long_notice_ = ToUtf16(TooLongToEdit(LocaleNumber(length)));
    SetWindowTextW(editor_.get(), L"");
  } else {
    too_long_notice_.clear();
    SetWindowTextW(editor_.get(), ToUtf16(text).c_str());
  }
  loading_editor_ = false;
  InvalidateRect(editor_.get(), nullptr, TRUE);
  NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, editor_.get(), OBJID_CLIENT, CHILDID_SELF);
}

// A paste into the editor whose result would be too long for it: the cell takes the result, the
// editor stands empty and says so. The paste is what the editor would paste: the clipboard's
// text up to its first line break, as a one-line editor takes it. True if done here.
bool TStringGrid::PastedPastTheEditor() {
  std::optional<std::wstring> pasted = ClipboardText(editor_.get());
  if (!pasted) return false;
  if (const std::size_t line_break = pasted->find(L'\n'); line_break != std::wstring::npos) {
    pasted->resize(line_break > 0 && (*pasted)[line_break - 1] == L'\r' ? line_break - 1
                                                                        : line_break);
  }
  const std::size_t length = static_cast<std::size_t>(GetWindowTextLengthW(editor_.get()));
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(editor_.get(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  if (length - (end - start) + pasted->size() <= kEditorCharacters) return false;
  std::wstring text(length + 1, L'\0');
  GetWindowTextW(editor_.get(), text.data(), static_cast<int>(length + 1));
  text.resize(length);
  text.replace(start, end - start, *pasted);
  pasted.reset();
  const String stored = FromUtf16(text);
  text = std::wstring();
  cells_.Set(col_, row_, stored);
  NotifyTextChanged(col_, row_);
  LoadEditor(stored);
  return true;
}

// Over the empty editor, in the colour of text that cannot be chosen, as an edit control shows
// its cue banner.
void TStringGrid::PaintTooLongNotice() {
  if (too_long_notice_.empty() || GetWindowTextLengthW(editor_.get()) > 0) return;
  const HDC dc = GetDC(editor_.get());
  const HGDIOBJ old_font = SelectObject(dc, font_);
  RECT area{};
  GetClientRect(editor_.get(), &area);
  const auto margins = static_cast<DWORD>(SendMessageW(editor_.get(), EM_GETMARGINS, 0, 0));
  area.left += LOWORD(margins);
  SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, too_long_notice_.c_str(), static_cast<int>(too_long_notice_.size()), &area,
            DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, old_font);
  ReleaseDC(editor_.get(), dc);
}
