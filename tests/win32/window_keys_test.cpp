// The shared table of what the keyboard does in the main window, run on the Win32 window with
// real key presses; the error boxes it shows are closed with Enter.
#include <gtest/gtest.h>

#include <string>

#include "framework/win32/clipboard.h"
#include "framework/win32/utf16.h"
#include "tests/cases/window_keys.h"
#include "tests/support/case_name.h"
#include "tests/win32/box_watcher.h"
#include "tests/win32/grid_window.h"

namespace {

// Each failure yields its own bracketed text instead of an empty string, so a failed comparison
// shows whether the clipboard could not be opened or held no text.
std::string ClipboardText() {
  if (!OpenClipboard(nullptr)) return "(clipboard busy)";
  std::string text = "(no text)";
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Copied while the memory is locked and the clipboard open; the handle belongs to the
      // clipboard and is not freed here.
      text = FromUtf16(wide);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// Joins the cells of row 0 with bars; an empty cell keeps its place, so 1, empty, 3 gives "1||3".
std::string Row(const TStringGrid& grid) {
  std::string row;
  for (int column = 0; column < grid.ColCount(); ++column) {
    row += (column ? "|" : "") + grid.Cells(column, 0);
  }
  return row;
}

class Win32WindowKeys : public testing::TestWithParam<cases::WindowKeys> {
 protected:
  // Focus in a child window of the first grid, such as its open editor, counts as that grid. Focus
  // anywhere unexpected records a failure and still returns kButton1, so the test runs on.
  cases::Control Focused() {
    const HWND focus = GetFocus();
    const HWND source = window_.StringGrid1().Handle();
    if (focus == source || IsChild(source, focus)) return cases::Control::kStringGrid1;
    if (focus == window_.StringGrid2().Handle()) return cases::Control::kStringGrid2;
    EXPECT_EQ(focus, window_.Button1()) << "the focus is on none of the controls";
    return cases::Control::kButton1;
  }

  GridWindow window_;
};

TEST_P(Win32WindowKeys, LeaveTheWindowAsTheRowSays) {
  const cases::WindowKeys& row = GetParam();
  // A null clipboard_before leaves the clipboard as it is, and a null clipboard_after skips the
  // check at the end.
  if (row.clipboard_before) {
    ASSERT_TRUE(CopyToClipboard(nullptr, row.clipboard_before));
  }
  // Created before the first step, since the boxes it counts come up while the steps run.
  BoxWatcher watcher(window_.Form().Handle());
  for (const cases::Step& step : row.steps) window_.Run(step);
  EXPECT_EQ(watcher.Boxes().size(), static_cast<std::size_t>(row.error_boxes));
  EXPECT_EQ(Focused(), row.focus);
  EXPECT_EQ(window_.StringGrid1().Col(), row.column);
  EXPECT_EQ(window_.StringGrid1().EditorMode(), row.editor_open);
  EXPECT_EQ(Row(window_.StringGrid1()), row.source);
  EXPECT_EQ(Row(window_.StringGrid2()), row.result);
  if (row.clipboard_after) {
    EXPECT_EQ(ClipboardText(), row.clipboard_after);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, Win32WindowKeys, testing::ValuesIn(cases::kWindowKeys), CaseName{});

}  // namespace
