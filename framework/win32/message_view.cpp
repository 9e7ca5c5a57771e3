/*
 * Shows a long text in a child window with its own vertical scroll bar. Creation measures the
 * characters in the given font and cuts the text once into lines that refer back to it by start
 * and length, so the text is not copied and must stay in place. Scroll bar, key and wheel requests
 * end in one function that clamps the top line, updates the bar and asks for a repaint, and
 * painting draws from that top line. Messages reach the object through a pointer stored in the
 * window, and are handled by it only once creation has returned the window's handle.
 */
#include "framework/win32/message_view.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include "framework/common/long_text.h"

namespace {

constexpr const wchar_t* kClassName = L"ArraysMessageView";
constexpr int kMargin = 2;  // between the text and the view's left edge

// The widths of the font's characters, measured a block of 256 at a time as they are first met:
// measuring each line of a text of many megabytes would take the system minutes.
class CharacterWidths {
 public:
  // The font must already be selected into `dc`, and `dc` must stay valid as long as widths are
  // asked for, since blocks are measured on demand.
  explicit CharacterWidths(HDC dc) : dc_(dc) {}

  // The high byte of the character picks its block: 0x4E2D falls in block 0x4E, so the widths of
  // 0x4E00 to 0x4EFF are measured together and later characters of that range are only looked up.
  int Of(wchar_t character) {
    const auto block = static_cast<std::size_t>(character) >> 8;
    if (!measured_[block]) {
      const auto first = static_cast<UINT>(block << 8);
      if (!GetCharWidth32W(dc_, first, first + 255, &widths_[first])) {
        // A block that cannot be measured counts as one pixel a character and is not tried again,
        // so line breaking still goes on.
        std::fill_n(widths_.begin() + first, 256, 1);
      }
      measured_[block] = true;
    }
    return widths_[character];
  }

 private:
  HDC dc_;
  std::array<bool, 256> measured_{};
  std::array<int, 65536> widths_{};
};

bool IsLowSurrogate(wchar_t character) { return character >= 0xDC00 && character <= 0xDFFF; }

}  // namespace

// Returns null if the window cannot be made. The font is not taken over: the caller keeps it alive
// while the view may paint. The object itself must stay too, as its address is stored in the
// window.
HWND MessageView::Create(HWND parent, int id, const RECT& place, HFONT font) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  if (!GetClassInfoExW(GetModuleHandleW(nullptr), kClassName, &window_class)) {
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kClassName;
    RegisterClassExW(&window_class);
  }
  font_ = font;
  window_ = CreateWindowExW(0, kClassName, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL, place.left,
                            place.top, place.right - place.left, place.bottom - place.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), this);
  if (!window_) return nullptr;
  RECT client{};
  GetClientRect(window_, &client);
  // The window must exist first: its client area, already without the scroll bar, gives the width
  // the lines are broken to.
  BreakIntoLines(client.right - kMargin);
  ScrollTo(0);
  return window_;
}

// Lines as wide as the view: broken after the last blank that fits, or where there is none,
// after the last character that fits, never inside a surrogate pair; a line break of the text
// ("\n" or "\r\n") ends a line too. Every character is on a line.
void MessageView::BreakIntoLines(int width) {
  const HDC dc = GetDC(window_);
  const HGDIOBJ old_font = SelectObject(dc, font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // At least 1, because VisibleLines divides by it.
  line_height_ = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
  // On the heap, as the table of 65536 widths takes 256 KB, a large part of a usual stack.
  auto widths = std::make_unique<CharacterWidths>(dc);
  // Leaves out the "\r" of a "\r\n", and one that ends the text. Lines broken for width do not
  // come through here.
  const auto add_line = [this](std::size_t start, std::size_t end) {
    if (end > start && text_[end - 1] == L'\r') --end;
    lines_.push_back({start, end - start});
  };
  std::size_t start = 0;
  // With a width of 50 and characters of 10 each, "abc defgh" stops at "e", which would reach 60;
  // the last blank ended at 4, so the lines are "abc " and "defgh". An empty text, or one ending
  // in "\n", still gets a last empty line, so there is at least one line afterwards.
  for (;;) {
    int x = 0;
    std::size_t end = start;
    std::size_t after_blank = start;  // the end of the line broken at its last blank
    for (; end < text_.size() && text_[end] != L'\n'; ++end) {
      const int advance = widths->Of(text_[end]);
      // The first character of a line is taken even if it is wider than the view; otherwise the
      // loop would not advance.
      if (x + advance > width && end > start) break;
      x += advance;
      if (long_text::IsBlank(static_cast<char16_t>(text_[end]))) after_blank = end + 1;
    }
    if (end == text_.size()) {
      add_line(start, end);
      break;
    }
    if (text_[end] == L'\n') {
      add_line(start, end);
      start = end + 1;
      continue;
    }
    // If the character that did not fit is itself a blank, the word before it is whole and the
    // line can end right here.
    if (!long_text::IsBlank(static_cast<char16_t>(text_[end])) && after_blank > start) {
      end = after_blank;
    } else if (IsLowSurrogate(text_[end]) && end - 1 > start) {
      // Moves the whole pair to the next line; the condition above keeps at least one character on
      // this one.
      --end;
    }
    lines_.push_back({start, end - start});
    start = end;
  }
  SelectObject(dc, old_font);
  ReleaseDC(window_, dc);
}

// Whole lines only, but at least one, so that paging moves even in a very low view.
int MessageView::VisibleLines() const {
  RECT client{};
  GetClientRect(window_, &client);
  return std::max(1, static_cast<int>(client.bottom) / line_height_);
}

// Takes any line number and clamps it, so callers need not check the ends. With 100 lines and 6
// visible the top line goes from 0 to 94; a text shorter than the view stays at 0.
void MessageView::ScrollTo(long long line) {
  const auto last_top =
      static_cast<long long>(lines_.size()) - static_cast<long long>(VisibleLines());
  top_ = static_cast<std::size_t>(std::clamp(line, 0LL, std::max(0LL, last_top)));
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof(scroll);
  // SIF_DISABLENOSCROLL greys the bar instead of hiding it when the text fits; hiding it would
  // change the client width the lines were broken to.
  scroll.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  // The range is inclusive, hence the 1 taken off: 99 with a page of 6 lets the thumb reach 94,
  // the same last top line as above.
  scroll.nMax = static_cast<int>(std::min<std::size_t>(lines_.size(), INT_MAX) - 1);
  scroll.nPage = static_cast<UINT>(VisibleLines());
  scroll.nPos = static_cast<int>(std::min<std::size_t>(top_, INT_MAX));
  SetScrollInfo(window_, SB_VERT, &scroll, TRUE);
  InvalidateRect(window_, nullptr, FALSE);
}

void MessageView::Wheel(WPARAM wparam) {
  UINT lines_per_notch = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines_per_notch, 0);
  // Fine wheels send parts of a notch, which add up: three turns of 50 make 150, one notch of 120
  // with 30 kept. The rest keeps its sign, so turning back cancels it.
  wheel_rest_ += GET_WHEEL_DELTA_WPARAM(wparam);
  const int notches = wheel_rest_ / WHEEL_DELTA;
  wheel_rest_ %= WHEEL_DELTA;
  // WHEEL_PAGESCROLL is a marker with the largest UINT value, not a count of lines, so it must not
  // be multiplied.
  const long long step = lines_per_notch == WHEEL_PAGESCROLL
                             ? static_cast<long long>(VisibleLines())
                             : static_cast<long long>(lines_per_notch);
  ScrollTo(static_cast<long long>(top_) - notches * step);
}

// Keys become scroll bar requests, so both move alike. A scrolling key counts as handled even when
// the text is already at its end.
bool MessageView::Key(WPARAM key) {
  switch (key) {
    case VK_UP:
      return Scroll(SB_LINEUP);
    case VK_DOWN:
      return Scroll(SB_LINEDOWN);
    case VK_PRIOR:
      return Scroll(SB_PAGEUP);
    case VK_NEXT:
      return Scroll(SB_PAGEDOWN);
    case VK_HOME:
      return Scroll(SB_TOP);
    case VK_END:
      return Scroll(SB_BOTTOM);
    default:
      return false;
  }
}

// A move of the scroll bar's, also asked for by a key; true if `request` is one.
bool MessageView::Scroll(int request) {
  const auto top = static_cast<long long>(top_);
  switch (request) {
    case SB_LINEUP:
      ScrollTo(top - 1);
      return true;
    case SB_LINEDOWN:
      ScrollTo(top + 1);
      return true;
    case SB_PAGEUP:
      ScrollTo(top - VisibleLines());
      return true;
    case SB_PAGEDOWN:
      ScrollTo(top + VisibleLines());
      return true;
    case SB_TOP:
      ScrollTo(0);
      return true;
    case SB_BOTTOM:
      // One past the last line on purpose; ScrollTo brings it back to the last full page.
      ScrollTo(static_cast<long long>(lines_.size()));
      return true;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO scroll{};
      scroll.cbSize = sizeof(scroll);
      scroll.fMask = SIF_TRACKPOS;
      GetScrollInfo(window_, SB_VERT, &scroll);  // the position in 32 bits
      ScrollTo(scroll.nTrackPos);
      return true;
    }
    default:
      return false;
  }
}

void MessageView::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  RECT client{};
  GetClientRect(window_, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  const HGDIOBJ old_font = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  // One row more than fits whole, for the line cut off at the bottom edge: 100 pixels at 16 a line
  // hold 6 lines and part of a seventh.
  for (int row = 0; row <= VisibleLines(); ++row) {
    const std::size_t index = top_ + static_cast<std::size_t>(row);
    if (index >= lines_.size()) break;
    const Line& line = lines_[index];
    ExtTextOutW(dc, kMargin, row * line_height_, ETO_CLIPPED, &client, text_.data() + line.start,
                static_cast<UINT>(line.length), nullptr);
  }
  SelectObject(dc, old_font);
  EndPaint(window_, &paint);
}

LRESULT CALLBACK MessageView::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
  }
  auto* self = reinterpret_cast<MessageView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // While CreateWindowExW runs, `window_` is still null and the lines are not broken yet, so the
  // messages of creation get the default handling.
  if (!self || !self->window_) return DefWindowProcW(window, message, wparam, lparam);
  // Nothing may unwind through the system's code: an error ends the box that shows the view.
  try {
    return self->OnMessage(message, wparam, lparam);
  } catch (...) {
    // Keeps the first error, since more messages may fail before the dialog has closed.
    if (!self->error_) self->error_ = std::current_exception();
    EndDialog(GetParent(window), IDABORT);
    return 0;
  }
}

LRESULT MessageView::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills every pixel
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(std::min<std::size_t>(text_.size(), INT_MAX));
    case WM_GETTEXT: {
      if (wparam == 0) return 0;
      auto* buffer = reinterpret_cast<wchar_t*>(lparam);
      // `wparam` counts the terminating null: a buffer of 10 gets 9 characters and the null. Zero
      // is returned above, as taking 1 from it would wrap round.
      const std::size_t copied = std::min<std::size_t>(text_.size(), wparam - 1);
      std::copy_n(text_.data(), copied, buffer);
      buffer[copied] = L'\0';
      return static_cast<LRESULT>(copied);
    }
    case WM_SETTEXT:
      return FALSE;  // the view shows the text it was made with
    case WM_MOUSEWHEEL:
      Wheel(wparam);
      return 0;
    case WM_VSCROLL:
      Scroll(LOWORD(wparam));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}
