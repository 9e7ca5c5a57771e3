#include "tests/win32/box_watcher.h"

#include <gtest/gtest.h>

#include <string_view>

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
  return IntersectRect(&within, &ok, &monitor.rcWork) && EqualRect(&within, &ok);
}

// Turns the mouse wheel one notch down over the box's text, as a user reading on does.
int WheelDown(HWND box) {
  const HWND text = GetDlgItem(box, 0xFFFF);
  if (!(GetWindowLongW(text, GWL_STYLE) & WS_VSCROLL)) return -1;
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof(scroll);
  scroll.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // Read only within the process: the system keeps no other process's scrolling for it.
  if (!GetScrollInfo(text, SB_VERT, &scroll)) return -1;
  if (scroll.nMax - scroll.nMin < static_cast<int>(scroll.nPage)) return 0;
  RECT area{};
  GetWindowRect(text, &area);
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dx = MulDiv((area.left + area.right) / 2, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  inputs[0].mi.dy = MulDiv((area.top + area.bottom) / 2, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
  inputs[1].mi.dwFlags = MOUSEEVENTF_WHEEL;
  SendInput(2, inputs, sizeof(INPUT));
  for (int wait = 0; wait < 500 && scroll.nPos == 0; ++wait) {
    Sleep(10);
    GetScrollInfo(text, SB_VERT, &scroll);
  }
  return scroll.nPos;
}

}  // namespace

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
    SetForegroundWindow(box);
    boxes_.push_back({caption, text, GetWindow(box, GW_OWNER), IsWindowEnabled(form_) != 0,
                      OkOnScreen(box), WheelDown(box)});
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = close_key_;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    for (int wait = 0; IsWindow(box) && wait < 500; ++wait) Sleep(10);
    ASSERT_FALSE(IsWindow(box)) << "the error box did not close on key " << close_key_;
    ++closed_;
  }
}
