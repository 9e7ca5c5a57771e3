// A read-only view of a long text that scrolls through all of it, for the error box. An edit
// control lays out a text of many megabytes for minutes under Wine; the view breaks the text into
// lines once, by the widths of its characters, and draws only the lines in sight.
#pragma once

#include <windows.h>

#include <cstddef>
#include <exception>
#include <string_view>
#include <vector>

class MessageView {
 public:
  // The text must outlive the view's window.
  explicit MessageView(std::wstring_view text) : text_(text) {}
  MessageView(const MessageView&) = delete;
  MessageView& operator=(const MessageView&) = delete;

  // Makes the view's window, a child of `parent` at `place`, drawn in `font`. Its window text is
  // the whole text, as a message box's text control has it, for whatever reads the text of a box.
  HWND Create(HWND parent, int id, const RECT& place, HFONT font);

  // The mouse wheel turned over the box, which the focused button passes on.
  void Wheel(WPARAM wparam);
  // A key pressed on the box's button: the arrow keys, Page Up, Page Down, Home and End scroll the
  // text. True if the key did.
  bool Key(WPARAM key);
  // What the view's window met and could not let unwind through the system's code; it ended the
  // dialog that holds the view.
  std::exception_ptr Error() const { return error_; }

 private:
  struct Line {
    std::size_t start;
    std::size_t length;  // without its line break
  };

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void BreakIntoLines(int width);
  void Paint();
  bool Scroll(int request);
  void ScrollTo(long long line);
  int VisibleLines() const;

  std::wstring_view text_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  int line_height_ = 1;
  std::vector<Line> lines_;
  std::size_t top_ = 0;  // the first line in sight
  int wheel_rest_ = 0;   // of a wheel turned by less than a notch
  std::exception_ptr error_;
};
