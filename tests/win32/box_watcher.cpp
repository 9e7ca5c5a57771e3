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

}  // namespace

BoxWatcher::BoxWatcher(HWND form)
    : gui_thread_(GetWindowThreadProcessId(form, nullptr)),
      form_(form),
      thread_([this] { Watch(); }) {}

void BoxWatcher::Watch() {
  while (!stop_) {
    HWND box = nullptr;
    EnumThreadWindows(gui_thread_, FindBox, reinterpret_cast<LPARAM>(&box));
    if (!box) {
      Sleep(10);
      continue;
    }
    wchar_t text[512] = {};
    wchar_t caption[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 512);  // the message box's text
    GetWindowTextW(box, caption, 256);
    boxes_.push_back({caption, text, GetWindow(box, GW_OWNER), IsWindowEnabled(form_) != 0});
    SetForegroundWindow(box);
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_RETURN;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    for (int wait = 0; IsWindow(box) && wait < 500; ++wait) Sleep(10);
    ASSERT_FALSE(IsWindow(box)) << "the error box did not close on Enter";
    ++closed_;
  }
}
