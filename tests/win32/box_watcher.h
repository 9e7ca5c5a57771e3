// The message boxes that the GUI thread shows, read and closed with a key as a user does, from a
// thread of their own while the GUI thread runs the box's modal loop.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

struct ShownBox {
  std::wstring caption;
  std::wstring text;
  HWND owner = nullptr;
  bool form_enabled = true;
  bool ok_on_screen = false;  // the whole OK button lies within the screen's work area
  // The text's first line in sight after the mouse wheel turned one notch down over it, and then
  // after Page Down; -1 where the text does not scroll or is another process's, 0 where it all
  // shows.
  int wheel_scrolled_to = -1;
  int page_down_scrolled_to = -1;
};

// Finds each message box that the GUI thread shows, reads it and closes it with a key, Enter
// unless told. A box is recognised while it is open, so a second box is never taken for the first.
class BoxWatcher {
 public:
  explicit BoxWatcher(HWND form, WORD close_key = VK_RETURN);
  BoxWatcher(const BoxWatcher&) = delete;
  BoxWatcher& operator=(const BoxWatcher&) = delete;
  ~BoxWatcher() { Stop(); }

  // How many boxes have been shown and closed so far.
  std::size_t Closed() const { return closed_; }

  // The boxes shown so far; the watching ends.
  std::vector<ShownBox> Boxes() {
    Stop();
    return boxes_;
  }

 private:
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  void Watch();

  DWORD gui_thread_;
  HWND form_;
  WORD close_key_;
  std::atomic<bool> stop_ = false;
  std::atomic<std::size_t> closed_ = 0;
  std::vector<ShownBox> boxes_;
  std::thread thread_;
};
