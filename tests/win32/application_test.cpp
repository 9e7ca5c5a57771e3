// The application object on Win32 as the user meets it: the error box of a failed Find, shown
// modal for the program, captioned with the title made from the executable's name and owned by
// the window that was active, the focus given back after it, also with another program's window
// on the screen; and the program's start-up show
// states and exit codes, seen from outside.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/win32/clipboard.h"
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

// A click with the mouse in the middle of a window, of this program or another.
void ClickOn(HWND window) {
  RECT area{};
  GetWindowRect(window, &area);
  INPUT clicks[3] = {};
  for (INPUT& input : clicks) input.type = INPUT_MOUSE;
  clicks[0].mi.dx = MulDiv((area.left + area.right) / 2, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  clicks[0].mi.dy = MulDiv((area.top + area.bottom) / 2, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  clicks[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(3, clicks, sizeof(INPUT));
}

struct KeyPress {
  WORD key;
  bool control = false;
};

// A key pressed and released, with Ctrl held if asked, in whichever window has the focus.
void Press(KeyPress press) {
  std::vector<INPUT> inputs;
  const auto add = [&inputs](WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  };
  if (press.control) add(VK_CONTROL, false);
  add(press.key, false);
  add(press.key, true);
  if (press.control) add(VK_CONTROL, true);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A window of another program's, as a user's desktop always has one: a visible top-level window
// on a thread of its own, which the system could give the activation to.
class OtherProgramWindow {
 public:
  OtherProgramWindow() : thread_([this] { Run(); }) {
    while (!window_) Sleep(1);
    // A window manager activates a new window a moment after it shows.
    for (int wait = 0; wait < 200 && GetForegroundWindow() != window_; ++wait) Sleep(10);
  }
  ~OtherProgramWindow() {
    PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
    thread_.join();
  }
  OtherProgramWindow(const OtherProgramWindow&) = delete;
  OtherProgramWindow& operator=(const OtherProgramWindow&) = delete;

  HWND Handle() const { return window_; }

 private:
  void Run() {
    thread_id_ = GetCurrentThreadId();
    const HWND window = CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW, 600,
                                        400, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    window_ = window;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    DestroyWindow(window);
  }

  std::atomic<HWND> window_ = nullptr;
  DWORD thread_id_ = 0;
  std::thread thread_;
};

class Win32FindWindow : public testing::Test {
 protected:
  // A click on "Найти" with the mouse.
  void ClickFind() {
    ClickOn(window_.Button1());
    window_.Pump();
  }

  GridWindow window_;
};

class Win32ErrorBox : public Win32FindWindow, public testing::WithParamInterface<ErrorCase> {};

TEST_P(Win32ErrorBox, QuotesTheCellAndGivesTheFocusBack) {
  if (*GetParam().typed) window_.Type(GetParam().typed);
  const OtherProgramWindow other;
  // The program is the one in use, as when the user clicks "Найти".
  SetForegroundWindow(window_.Form().Handle());
  for (int wait = 0; wait < 500 && GetForegroundWindow() != window_.Form().Handle(); ++wait) {
    window_.Pump();
    Sleep(10);
  }
  ASSERT_EQ(GetForegroundWindow(), window_.Form().Handle());
  BoxWatcher watcher(window_.Form().Handle());
  ClickFind();
  ClickFind();  // a second error gives a second box
  const std::vector<ShownBox> boxes = watcher.Boxes();
  ASSERT_EQ(boxes.size(), 2U);
  for (const ShownBox& box : boxes) {
    EXPECT_EQ(box.text, GetParam().text);
    EXPECT_EQ(box.caption, L"win32_application_tests");  // the test program's own name
    EXPECT_EQ(box.owner, window_.Form().Handle());       // the window that was active
    EXPECT_FALSE(box.form_enabled) << "the form took input while the box was shown";
    EXPECT_TRUE(box.ok_on_screen);
  }
  EXPECT_TRUE(IsWindowEnabled(window_.Form().Handle()));
  EXPECT_TRUE(IsWindowEnabled(Application->Handle()));
  EXPECT_EQ(GetForegroundWindow(), window_.Form().Handle()) << "the activation left the program";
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

// The text in the first source cell: `part` (UTF-8) `times` over, made as the test runs.
struct LongCase {
  const char* name;
  const char* part;
  int times;
  bool scrolls = true;  // more lines than the view shows

  std::string Text() const {
    std::string text;
    text.reserve(std::string_view(part).size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) text += part;
    return text;
  }
};

// The alerts a screen reader's hook hears, from dialog boxes of this program.
int alerts_heard = 0;

void CALLBACK ListenForAlerts(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  wchar_t class_name[16] = {};
  GetClassNameW(window, class_name, 16);
  if (std::wstring_view(class_name) == L"#32770") ++alerts_heard;
}

class Win32LongErrorBox : public Win32FindWindow, public testing::WithParamInterface<LongCase> {};

// A text far too long for a message box is quoted whole in a box that fits the screen, whose OK
// button can be reached, and closed with Enter like any other; then the window goes on.
TEST_P(Win32LongErrorBox, QuotesTheWholeTextInABoxThatFitsTheScreen) {
  const std::string text = GetParam().Text();
  window_.StringGrid1().SetCells(0, 0, text);
  alerts_heard = 0;
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, ListenForAlerts,
                      GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  BoxWatcher watcher(window_.Form().Handle());
  ClickFind();
  const std::vector<ShownBox> boxes = watcher.Boxes();
  UnhookWinEvent(hook);
  EXPECT_EQ(alerts_heard, 1) << "the box was not announced to a screen reader as an alert";
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_TRUE(boxes[0].text == ToUtf16("'" + text + "' is not a valid integer value."));
  EXPECT_EQ(boxes[0].caption, L"win32_application_tests");
  EXPECT_EQ(boxes[0].owner, window_.Form().Handle());
  EXPECT_FALSE(boxes[0].form_enabled) << "the form took input while the box was shown";
  EXPECT_TRUE(boxes[0].ok_on_screen);
  UINT lines_per_notch = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines_per_notch, 0);
  EXPECT_EQ(boxes[0].wheel_scrolled_to, GetParam().scrolls ? static_cast<int>(lines_per_notch) : 0)
      << "lines moved by a notch of the mouse wheel";
  if (GetParam().scrolls) {
    EXPECT_GT(boxes[0].page_down_scrolled_to, boxes[0].wheel_scrolled_to + 3) << "Page Down";
  } else {
    EXPECT_EQ(boxes[0].page_down_scrolled_to, 0);
  }
  EXPECT_TRUE(IsWindowEnabled(window_.Form().Handle()));
  EXPECT_EQ(GetFocus(), window_.Button1());

  for (int column = 0; column < 5; ++column) {
    window_.StringGrid1().SetCells(column, 0, std::to_string(column + 1));
  }
  ClickFind();
  EXPECT_EQ(window_.StringGrid2().Cells(0, 0), "6");
}

INSTANTIATE_TEST_SUITE_P(Texts, Win32LongErrorBox,
                         testing::Values(LongCase{"MillionDigits", "1234567890", 100'000},
                                         LongCase{"Words", "123456789 ", 100'000},
                                         LongCase{"Cyrillic", "число", 200'000},
                                         LongCase{"ManyLines", "12345\n", 100},
                                         LongCase{"OneLongWord", "7", 80, false},
                                         LongCase{"HundredMillion", "7777777777", 10'000'000},
                                         LongCase{"BeyondTheBasicPlane", "\U0001F600", 50'000}),
                         CaseName());

// Esc and the space bar close a box as Enter does, a long text's box as a short one's; the focus
// goes back to the button.
TEST_F(Win32FindWindow, EscAndTheSpaceBarCloseTheBoxToo) {
  for (const std::string& text : {std::string("x"), std::string(5000, '7')}) {
    window_.StringGrid1().SetCells(0, 0, text);
    for (const WORD key : {WORD{VK_ESCAPE}, WORD{VK_SPACE}}) {
      BoxWatcher watcher(window_.Form().Handle(), key);
      ClickFind();
      EXPECT_EQ(watcher.Boxes().size(), 1U) << text.size() << " characters, key " << key;
      EXPECT_EQ(GetFocus(), window_.Button1());
    }
  }
}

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

// Restored, the form stands at its stored place with its stored size, whatever a window manager
// did with it while it was maximised or an icon. The program restores the form, then puts it
// there: wait for both.
void ExpectAtStoredPlace(HWND form) {
  RECT frame{};
  for (int wait = 0; wait < 500; ++wait) {
    GetWindowRect(form, &frame);
    if (!IsIconic(form) && !IsZoomed(form) && frame.left == 192 && frame.top == 125 &&
        frame.right - frame.left == 377) {
      break;
    }
    Sleep(10);
  }
  EXPECT_FALSE(IsIconic(form));
  EXPECT_FALSE(IsZoomed(form));
  EXPECT_EQ(frame.left, 192);
  EXPECT_EQ(frame.top, 125);
  EXPECT_EQ(frame.right - frame.left, 377);
  EXPECT_EQ(frame.bottom - frame.top, 243);
}

TEST_F(Win32Program, StartsMaximisedWhenAskedToAndRestoresAtItsStoredPlace) {
  Start(SW_SHOWMAXIMIZED);
  const Windows windows = WaitForWindows();
  ASSERT_NE(windows.form, nullptr);
  EXPECT_TRUE(IsZoomed(windows.form));
  PostMessageW(windows.form, WM_SYSCOMMAND, SC_RESTORE, 0);
  ExpectAtStoredPlace(windows.form);
  PostMessageW(windows.form, WM_CLOSE, 0, 0);
  EXPECT_EQ(ExitCode(), 0U);
}

// Each show command by which a launcher asks for a minimised start.
class Win32MinimisedStart : public Win32Program, public testing::WithParamInterface<WORD> {};

TEST_P(Win32MinimisedStart, ShowsItsTaskbarEntryAloneAndRestoresAtItsStoredPlace) {
  Start(GetParam());
  const Windows windows = WaitForWindows(false);
  ASSERT_NE(windows.application, nullptr);
  for (int wait = 0; wait < 500 && !IsIconic(windows.application); ++wait) Sleep(10);
  EXPECT_TRUE(IsIconic(windows.application));
  EXPECT_TRUE(IsIconic(windows.form));
  PostMessageW(windows.application, WM_SYSCOMMAND, SC_RESTORE, 0);
  ExpectAtStoredPlace(windows.form);
  PostMessageW(windows.form, WM_CLOSE, 0, 0);
  EXPECT_EQ(ExitCode(), 0U);
}

INSTANTIATE_TEST_SUITE_P(ShowCommands, Win32MinimisedStart,
                         testing::Values(SW_SHOWMINIMIZED, SW_MINIMIZE, SW_SHOWMINNOACTIVE,
                                         SW_FORCEMINIMIZE),
                         [](const testing::TestParamInfo<WORD>& command) {
                           return "ShowCommand" + std::to_string(command.param);
                         });

// The screen resolution that programs started from now on meet: Wine reads it from the
// registry as each program starts. The value there before is put back when this goes.
class ScreenDpi {
 public:
  explicit ScreenDpi(DWORD dpi) {
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                    KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
    DWORD size = sizeof(previous_);
    had_value_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr,
                                  reinterpret_cast<BYTE*>(&previous_), &size) == ERROR_SUCCESS;
    Set(dpi);
  }
  ScreenDpi(const ScreenDpi&) = delete;
  ScreenDpi& operator=(const ScreenDpi&) = delete;
  ~ScreenDpi() {
    if (had_value_) {
      Set(previous_);
    } else {
      RegDeleteValueW(key_, L"LogPixels");
    }
    RegCloseKey(key_);
  }

 private:
  void Set(DWORD dpi) {
    RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                   sizeof(dpi));
  }

  HKEY key_ = nullptr;
  DWORD previous_ = 0;
  bool had_value_ = false;
};

// A child window's place and size in its parent's client area.
RECT PlaceInParent(HWND child) {
  RECT place{};
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// The lowest row of the form's client area, between `top` and `bottom` and across the columns
// from `left` to `right`, that shows anything but the form's background: the label's text.
int LowestTextRow(HWND form, const RECT& band) {
  POINT origin{band.left, band.top};
  ClientToScreen(form, &origin);
  const int width = band.right - band.left;
  const int height = band.bottom - band.top;
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  GdiFlush();
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const DWORD background = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
  int lowest = -1;
  const auto* pixels = static_cast<const DWORD*>(bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((pixels[y * width + x] & 0xFFFFFF) != background) lowest = band.top + y;
    }
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return lowest;
}

// At 144 dpi every stored length is half as long again: the window, each control's place and
// size, the font; so each label still stands above its grid with room to spare.
TEST_F(Win32Program, ScalesItsWindowToTheScreensDpi) {
  Windows windows;
  {
    const ScreenDpi dpi(144);
    Start(SW_SHOWNORMAL);
    windows = WaitForWindows();  // once its form is shown, the program has read the dpi
  }
  ASSERT_NE(windows.form, nullptr);
  RECT frame{};
  GetWindowRect(windows.form, &frame);
  EXPECT_EQ(frame.left, 288);
  EXPECT_EQ(frame.top, 188);
  EXPECT_EQ(frame.right - frame.left, 566);
  EXPECT_EQ(frame.bottom - frame.top, 365);
  // In tab order, past the labels.
  const HWND grid1 = GetNextDlgTabItem(windows.form, nullptr, FALSE);
  const HWND grid2 = GetNextDlgTabItem(windows.form, grid1, FALSE);
  const HWND button = GetNextDlgTabItem(windows.form, grid2, FALSE);
  struct Expected {
    HWND window;
    RECT place;
  };
  for (const auto& [window, place] :
       {Expected{grid1, {24, 36, 518, 74}}, Expected{grid2, {24, 120, 518, 158}},
        Expected{button, {24, 168, 137, 206}}}) {
    const RECT found = PlaceInParent(window);
    EXPECT_EQ(found.left, place.left);
    EXPECT_EQ(found.top, place.top);
    EXPECT_EQ(found.right, place.right);
    EXPECT_EQ(found.bottom, place.bottom);
  }
  Sleep(500);  // the form has painted
  const RECT grid1_place = PlaceInParent(grid1);
  const RECT grid2_place = PlaceInParent(grid2);
  const int label1_bottom =
      LowestTextRow(windows.form, {grid1_place.left, 0, grid1_place.right, grid1_place.top});
  const int label2_bottom = LowestTextRow(
      windows.form, {grid1_place.left, grid1_place.bottom, grid1_place.right, grid2_place.top});
  EXPECT_GT(label1_bottom, 12) << "no text above the source grid";
  EXPECT_LT(label1_bottom, grid1_place.top - 1) << "the label runs into its grid";
  EXPECT_GT(label2_bottom, grid1_place.bottom) << "no text above the result grid";
  EXPECT_LT(label2_bottom, grid2_place.top - 1) << "the label runs into its grid";
  PostMessageW(windows.form, WM_CLOSE, 0, 0);
  EXPECT_EQ(ExitCode(), 0U);
}

// The program as it ships, with its manifest and so the themed controls: a failed Find shows its
// error box, owned by the main form and captioned with the title, each time, also the box for a
// long text, and the program runs on.
TEST_F(Win32Program, ShowsAnErrorBoxForEachFailedFindAndRunsOn) {
  Start(SW_SHOWNORMAL);
  const Windows windows = WaitForWindows();
  ASSERT_NE(windows.form, nullptr);
  const HWND button = FindWindowExW(windows.form, nullptr, L"BUTTON", nullptr);
  ASSERT_NE(button, nullptr);
  INPUT typed[2] = {};
  for (INPUT& input : typed) {
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = L'x';
    input.ki.dwFlags = KEYEVENTF_UNICODE;
  }
  typed[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  // Into the source grid, once the program has given it the focus.
  const HWND source_grid = GetNextDlgTabItem(windows.form, nullptr, FALSE);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof(gui);
  for (int wait = 0; wait < 500; ++wait) {
    GetGUIThreadInfo(GetWindowThreadProcessId(windows.form, nullptr), &gui);
    if (gui.hwndFocus == source_grid) break;
    Sleep(10);
  }
  ASSERT_EQ(gui.hwndFocus, source_grid);
  SendInput(2, typed, sizeof(INPUT));
  BoxWatcher watcher(windows.form);
  for (std::size_t shown = 1; shown <= 2; ++shown) {
    ClickOn(button);
    for (int wait = 0; wait < 1000 && watcher.Closed() < shown; ++wait) Sleep(10);
  }
  // Back in the source grid's first cell, a paste longer than the editor holds replaces its
  // text, and Find quotes it whole in the box for long texts.
  const std::string long_text(20'000, '7');
  ASSERT_TRUE(CopyToClipboard(nullptr, long_text));
  for (const KeyPress press : {KeyPress{VK_F6}, KeyPress{VK_F2}, KeyPress{'A', true},
                               KeyPress{'V', true}, KeyPress{VK_RETURN}}) {
    Press(press);
  }
  ClickOn(button);
  for (int wait = 0; wait < 1000 && watcher.Closed() < 3; ++wait) Sleep(10);
  const std::vector<ShownBox> boxes = watcher.Boxes();
  ASSERT_EQ(boxes.size(), 3U);
  for (const ShownBox& box : boxes) {
    EXPECT_EQ(box.caption, L"arrays");
    EXPECT_EQ(box.owner, windows.form);
    EXPECT_TRUE(box.ok_on_screen);
  }
  EXPECT_EQ(boxes[0].text, L"'x' is not a valid integer value.");
  EXPECT_EQ(boxes[1].text, L"'x' is not a valid integer value.");
  EXPECT_TRUE(boxes[2].text == ToUtf16("'" + long_text + "' is not a valid integer value."));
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

struct BoxFaultCase {
  const char* name;
  const wchar_t* mode;
};

void PrintTo(const BoxFaultCase& row, std::ostream* out) { *out << row.name; }

class Win32BoxFault : public testing::TestWithParam<BoxFaultCase> {};

// An error that not even the error box can show would pass unseen: the program ends through the
// last resort, its report on stderr and in the "Application Error" box, with exit code 1. The
// box's own code lets nothing unwind through the system's.
TEST_P(Win32BoxFault, EndsInTheLastResort) {
  wchar_t folder[MAX_PATH] = {};
  wchar_t errors_path[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"box", 0, errors_path);
  SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
  const HANDLE errors = CreateFileW(errors_path, GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
  ASSERT_NE(errors, INVALID_HANDLE_VALUE);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdError = errors;
  std::wstring path = L"Z:" + ToUtf16(BOX_FAULT_DRIVER);
  for (wchar_t& character : path) {
    if (character == L'/') character = L'\\';
  }
  std::wstring command = L"\"" + path + L"\" " + GetParam().mode;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &startup, &process));
  CloseHandle(errors);
  // The last resort's box, which a user closes.
  HWND box = nullptr;
  for (int wait = 0; wait < 3000 && !box; ++wait) {
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) break;
    for (HWND window = FindWindowW(L"#32770", L"Application Error"); window;
         window = FindWindowExW(nullptr, window, L"#32770", L"Application Error")) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == process.dwProcessId) box = window;
    }
    if (!box) Sleep(10);
  }
  EXPECT_NE(box, nullptr) << "no \"Application Error\" box";
  if (box) PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process.hProcess, &code);
  if (code == STILL_ACTIVE) TerminateProcess(process.hProcess, 99);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(code, 1U);
  std::string text;
  const HANDLE written = CreateFileW(errors_path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  char buffer[4096];
  DWORD read = 0;
  while (written != INVALID_HANDLE_VALUE &&
         ReadFile(written, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
    text.append(buffer, read);
  }
  if (written != INVALID_HANDLE_VALUE) CloseHandle(written);
  DeleteFileW(errors_path);
  EXPECT_TRUE(text.starts_with("Exception std::bad_alloc in module win32_box_fault_driver.exe at "))
      << text;
  EXPECT_TRUE(text.ends_with(".\r\nstd::bad_alloc.\r\n")) << text;
}

INSTANTIATE_TEST_SUITE_P(Boxes, Win32BoxFault,
                         testing::Values(BoxFaultCase{"MessageBox", L"short"},
                                         BoxFaultCase{"LongTextBox", L"long"}),
                         CaseName());

}  // namespace
