/*
 * Runs a thread beside the one that owns the form, looking for a visible dialog box there every 10
 * ms. For a box it finds, it reads the text, caption, owner and placement, tries wheel and Page
 * Down where the text scrolls, then sends the closing key as real input. The findings go into
 * boxes_ before that key is sent, and closed_ rises only once the box is gone.
 */
#include "tests/win32/box_watcher.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  wchar_t class_name[16] = {};
  GetClassNameW(window, class_name, 16);
  if (IsWindowVisible(window) && std::wstring_view(class_name) == L"#32770") {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

bool OkOnScreen(HWND box) {
  RECT ok{};
  if (!GetWindowRect(GetDlgItem(box, IDOK), &ok)) return false;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
  RECT within{};
  // True only if the button lies wholly in the monitor's work area, which leaves out the taskbar;
  // a partly covered button gives a smaller intersection.
  return IntersectRect(&within, &ok, &monitor.rcWork) && EqualRect(&within, &ok);
}

// The box's text control where it scrolls and is this process's: the system keeps no other
// process's scrolling for it.
HWND ScrollingText(HWND box) {
  const HWND text = GetDlgItem(box, 0xFFFF);
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof(scroll);
  scroll.fMask = SIF_POS;
  if (!(GetWindowLongW(text, GWL_STYLE) & WS_VSCROLL)) return nullptr;
  return GetScrollInfo(text, SB_VERT, &scroll) ? text : nullptr;
}

// Sends the input, and gives the text's first line in sight once that has moved from where it
// was; 0 where all of the text shows.
int ScrolledWith(HWND text, std::vector<INPUT> inputs) {
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof(scroll);
  scroll.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  GetScrollInfo(text, SB_VERT, &scroll);
  // A range of 0 to 9 with a page of 10 fits (9 < 10), so no input is sent.
  if (scroll.nMax - scroll.nMin < static_cast<int>(scroll.nPage)) return 0;
  const int before = scroll.nPos;
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  // The other thread handles input in its own time, so poll for up to about 5 seconds; a text that
  // never moves gives its old position.
  for (int wait = 0; wait < 500 && scroll.nPos == before; ++wait) {
    Sleep(10);
    GetScrollInfo(text, SB_VERT, &scroll);
  }
  return scroll.nPos;
}

// The mouse wheel turned one notch down over the text, as a user reading on does.
std::vector<INPUT> WheelDownOver(HWND text) {
  RECT area{};
  GetWindowRect(text, &area);
  std::vector<INPUT> inputs(2);
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  // Absolute coordinates span 65536 steps. On a 1920-wide screen x = 1000 gives 34133, which
  // truncates back to pixel 999; the added 1 makes it 1000.
  inputs[0].mi.dx = MulDiv((area.left + area.right) / 2, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  inputs[0].mi.dy = MulDiv((area.top + area.bottom) / 2, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
  inputs[1].mi.dwFlags = MOUSEEVENTF_WHEEL;
  return inputs;
}

std::vector<INPUT> KeyPress(WORD key) {
  std::vector<INPUT> inputs(2);
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = key;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  return inputs;
}

}  // namespace

// Watch starts at once and reads the other members, so they must be declared before thread_.
BoxWatcher::BoxWatcher(HWND form, WORD close_key)
    : gui_thread_(GetWindowThreadProcessId(form, nullptr)),
      form_(form),
      close_key_(close_key),
      thread_([this] { Watch(); }) {}

void BoxWatcher::Watch() {
  while (!stop_) {
    HWND box = nullptr;
    EnumThreadWindows(gui_thread_, FindBox, reinterpret_cast<LPARAM>(&box));
    if (!box) {
      Sleep(10);
      continue;
    }
    std::wstring text(
        static_cast<std::size_t>(SendDlgItemMessageW(box, 0xFFFF, WM_GETTEXTLENGTH, 0, 0)) + 1,
        L'\0');
    text.resize(GetDlgItemTextW(box, 0xFFFF, text.data(), static_cast<int>(text.size())));
    wchar_t caption[256] = {};
    GetWindowTextW(box, caption, 256);
    // Keys sent by SendInput go to the foreground window.
    SetForegroundWindow(box);
    ShownBox shown{caption, text, GetWindow(box, GW_OWNER), IsWindowEnabled(form_) != 0,
                   OkOnScreen(box)};
    if (const HWND scrolling = ScrollingText(box)) {
      shown.wheel_scrolled_to = ScrolledWith(scrolling, WheelDownOver(scrolling));
      shown.page_down_scrolled_to = ScrolledWith(scrolling, KeyPress(VK_NEXT));
    }
    boxes_.push_back(shown);
    std::vector<INPUT> close = KeyPress(close_key_);
    SendInput(2, close.data(), sizeof(INPUT));
    // Looking again too early would record the same box twice.
    for (int wait = 0; IsWindow(box) && wait < 500; ++wait) Sleep(10);
    ASSERT_FALSE(IsWindow(box)) << "the error box did not close on key " << close_key_;
    ++closed_;
  }
}
