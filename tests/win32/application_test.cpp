// The application object on Win32 as the user meets it: the error box of a failed Find, shown
// modal for the program, captioned with the title made from the executable's name and owned by
// the application's window, the focus given back after it; and the program's start-up show
// states and exit codes, seen from outside.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/win32/utf16.h"
#include "tests/support/case_name.h"
#include "tests/win32/box_watcher.h"
#include "tests/win32/grid_window.h"

namespace {

struct ErrorCase {
  const char* name;
  const char* typed;  // into the first source cell, UTF-8
  const wchar_t* text;
};

class Win32ErrorBox : public testing::TestWithParam<ErrorCase> {
 protected:
  // A click on "Найти" with the mouse.
  void ClickFind() {
    RECT button{};
    GetWindowRect(window_.Button1(), &button);
    INPUT clicks[3] = {};
    for (INPUT& input : clicks) input.type = INPUT_MOUSE;
    clicks[0].mi.dx =
        MulDiv((button.left + button.right) / 2, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    clicks[0].mi.dy =
        MulDiv((button.top + button.bottom) / 2, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    clicks[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, clicks, sizeof(INPUT));
    window_.Pump();
  }

  GridWindow window_;
};

TEST_P(Win32ErrorBox, QuotesTheCellAndGivesTheFocusBack) {
  if (*GetParam().typed) window_.Type(GetParam().typed);
  BoxWatcher watcher(window_.Form().Handle());
  ClickFind();
  ClickFind();  // a second error gives a second box
  const std::vector<ShownBox> boxes = watcher.Boxes();
  ASSERT_EQ(boxes.size(), 2U);
  for (const ShownBox& box : boxes) {
    EXPECT_EQ(box.text, GetParam().text);
    EXPECT_EQ(box.caption, L"win32_application_tests");  // the test program's own name
    EXPECT_EQ(box.owner, Application->Handle());
    EXPECT_FALSE(box.form_enabled) << "the form took input while the box was shown";
  }
  EXPECT_TRUE(IsWindowEnabled(window_.Form().Handle()));
  EXPECT_EQ(GetFocus(), window_.Button1());
  EXPECT_EQ(window_.StringGrid2().Cells(0, 0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cells, Win32ErrorBox,
    testing::Values(ErrorCase{"Letter", "x", L"'x' is not a valid integer value."},
                    ErrorCase{"BeyondTheAnsiCodePage", "Ж中",
                              L"'Ж中' is not a valid integer value."},
                    ErrorCase{"NeverWritten", "", L"'' is not a valid integer value."}),
    CaseName());

// The program itself, started by a launcher that asks for a show state, then closed.
class Win32Program : public testing::Test {
 protected:
  struct Windows {
    HWND form = nullptr;
    HWND application = nullptr;
  };

  void Start(WORD show_state) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show_state;
    std::wstring path = L"Z:" + ToUtf16(ARRAYS_EXECUTABLE);
    for (wchar_t& character : path) {
      if (character == L'/') character = L'\\';
    }
    ASSERT_TRUE(CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process_));
  }

  // The program's main form and application window, once the form has been made, and shown if
  // `shown`.
  Windows WaitForWindows(bool shown = true) {
    Windows found;
    // Generous: a first start in a new Wine prefix takes seconds.
    for (int wait = 0; wait < 3000 && !found.form; ++wait) {
      for (HWND window = FindWindowExW(nullptr, nullptr, L"TForm", L"Form1"); window;
           window = FindWindowExW(nullptr, window, L"TForm", L"Form1")) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == process_.dwProcessId && (!shown || IsWindowVisible(window))) {
          found.form = window;
        }
      }
      if (!found.form) Sleep(10);
    }
    if (found.form) found.application = GetWindow(found.form, GW_OWNER);
    return found;
  }

  DWORD ExitCode() {
    EXPECT_EQ(WaitForSingleObject(process_.hProcess, 30000), WAIT_OBJECT_0);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

  void TearDown() override {
    if (!process_.hProcess) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }

  PROCESS_INFORMATION process_{};
};

TEST_F(Win32Program, OpensAtItsStoredPlaceAndEndsWithZeroWhenClosed) {
  Start(SW_SHOWNORMAL);
  const Windows windows = WaitForWindows();
  ASSERT_NE(windows.form, nullptr);
  RECT frame{};
  GetWindowRect(windows.form, &frame);
  EXPECT_EQ(frame.left, 192);
  EXPECT_EQ(frame.top, 125);
  EXPECT_EQ(frame.right - frame.left, 377);
  EXPECT_EQ(frame.bottom - frame.top, 243);
  wchar_t title[64] = {};
  GetWindowTextW(windows.application, title, 64);
  EXPECT_STREQ(title, L"arrays");  // arrays.exe
  PostMessageW(windows.form, WM_CLOSE, 0, 0);
  EXPECT_EQ(ExitCode(), 0U);
}

TEST_F(Win32Program, StartsMaximisedWhenAskedTo) {
  Start(SW_SHOWMAXIMIZED);
  const Windows windows = WaitForWindows();
  ASSERT_NE(windows.form, nullptr);
  EXPECT_TRUE(IsZoomed(windows.form));
  PostMessageW(windows.form, WM_CLOSE, 0, 0);
  EXPECT_EQ(ExitCode(), 0U);
}

TEST_F(Win32Program, StartsMinimisedToItsTaskbarEntryAndRestoresNormal) {
  Start(SW_SHOWMINNOACTIVE);
  const Windows windows = WaitForWindows(false);
  ASSERT_NE(windows.application, nullptr);
  for (int wait = 0; wait < 500 && !IsIconic(windows.application); ++wait) Sleep(10);
  EXPECT_TRUE(IsIconic(windows.application));
  EXPECT_TRUE(IsIconic(windows.form));
  PostMessageW(windows.application, WM_SYSCOMMAND, SC_RESTORE, 0);
  // The program restores the form, then puts it at its stored place: wait for both.
  RECT frame{};
  for (int wait = 0; wait < 500; ++wait) {
    GetWindowRect(windows.form, &frame);
    if (!IsIconic(windows.form) && frame.left == 192 && frame.top == 125) break;
    Sleep(10);
  }
  EXPECT_FALSE(IsIconic(windows.form));
  EXPECT_FALSE(IsZoomed(windows.form));
  EXPECT_EQ(frame.left, 192);
  EXPECT_EQ(frame.top, 125);
  PostMessageW(windows.form, WM_CLOSE, 0, 0);
  EXPECT_EQ(ExitCode(), 0U);
}

TEST_F(Win32Program, EndsWithZeroWhenTheSessionEnds) {
  Start(SW_SHOWNORMAL);
  const Windows windows = WaitForWindows();
  ASSERT_NE(windows.form, nullptr);
  EXPECT_EQ(SendMessageW(windows.application, WM_QUERYENDSESSION, 0, 0), TRUE);
  SendMessageW(windows.application, WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(ExitCode(), 0U);
}

}  // namespace
