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
    boxes_.push_back(
        {caption, text, GetWindow(box, GW_OWNER), IsWindowEnabled(form_) != 0, OkOnScreen(box)});
    SetForegroundWindow(box);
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
