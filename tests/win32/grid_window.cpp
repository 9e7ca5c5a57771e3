/*
 * Drives the form as a user would: keys and mouse events enter the system's input through
 * SendInput, and Pump then passes the resulting messages through focus keys, dialog keys and
 * ordinary dispatch, in that order. Each call that sends input ends by pumping, so a test can look
 * at the form's state as soon as the call returns. Keys go to the foreground window, which is why
 * the constructor shows the form and brings it forward before anything is sent.
 */
#include "tests/win32/grid_window.h"

#include <stdexcept>
#include <vector>

#include "framework/win32/focus_keys.h"
#include "framework/win32/utf16.h"

namespace {

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// With KEYEVENTF_UNICODE the virtual key stays 0 and the scan code carries a UTF-16 unit, so the
// text does not depend on the keyboard layout.
INPUT CharacterInput(wchar_t character, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = character;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

INPUT MouseInput(POINT screen, DWORD flags) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute coordinates divide the primary screen into 65536 steps, and the added 1 keeps the way
  // back from ending a pixel short. On a screen 1920 wide, x = 100 gives 3413 + 1; 3414 maps back
  // to 100, 3413 to 99.
  input.mi.dx = MulDiv(screen.x, 65536, width) + 1;
  input.mi.dy = MulDiv(screen.y, 65536, height) + 1;
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return input;
}

WORD VirtualKey(cases::Key key) {
  switch (key) {
    case cases::Key::kF2:
      return VK_F2;
    case cases::Key::kF6:
      return VK_F6;
    case cases::Key::kEnter:
      return VK_RETURN;
    case cases::Key::kEscape:
      return VK_ESCAPE;
    case cases::Key::kBackspace:
      return VK_BACK;
    case cases::Key::kTab:
      return VK_TAB;
    case cases::Key::kSpace:
      return VK_SPACE;
    case cases::Key::kLeft:
      return VK_LEFT;
    case cases::Key::kRight:
      return VK_RIGHT;
    case cases::Key::kHome:
      return VK_HOME;
    case cases::Key::kA:
      return 'A';
    case cases::Key::kC:
      return 'C';
    case cases::Key::kV:
      return 'V';
    case cases::Key::kX:
      return 'X';
  }
  return 0;
}

}  // namespace

GridWindow::GridWindow() : form_(std::make_unique<TForm1>()) {
  ShowWindow(form_->Handle(), SW_SHOWNORMAL);
  SetForegroundWindow(form_->Handle());
  UpdateWindow(form_->Handle());
  Pump();
}

GridWindow::~GridWindow() {
  // The form goes first, so that the pump clears what its destruction left in the queue.
  form_.reset();
  Pump();
}

void GridWindow::Pump() {
  // Input that SendInput queued may still be on its way through the server: wait briefly for it.
  for (int idle = 0; idle < 3;) {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // Only three empty looks in a row end the loop, each with a wait of up to 10 ms; a message
      // starts the count again.
      ++idle;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      continue;
    }
    idle = 0;
    // As the program's message loop does.
    if (HandleFocusKey(message)) continue;
    // The form is already null when the destructor pumps.
    if (form_ && IsDialogMessageW(form_->Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void GridWindow::Send(std::initializer_list<INPUT> inputs) {
  std::vector<INPUT> all(inputs);
  SendInput(static_cast<UINT>(all.size()), all.data(), sizeof(INPUT));
  Pump();
}

void GridWindow::Key(WORD key, bool shift, bool control) {
  std::vector<INPUT> inputs;
  if (shift) inputs.push_back(KeyInput(VK_SHIFT, false));
  if (control) inputs.push_back(KeyInput(VK_CONTROL, false));
  inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(key, true));
  if (control) inputs.push_back(KeyInput(VK_CONTROL, true));
  if (shift) inputs.push_back(KeyInput(VK_SHIFT, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  Pump();
}

void GridWindow::Run(const cases::Step& step) {
  if (step.typed) {
    Type(step.typed);
  } else {
    Key(VirtualKey(step.key), step.modifiers & cases::kShift, step.modifiers & cases::kCtrl);
  }
}

void GridWindow::Type(std::string_view text) {
  // A character beyond the basic plane comes as two surrogates, each pressed and released by
  // itself.
  for (wchar_t character : ToUtf16(text)) {
    Send({CharacterInput(character, false), CharacterInput(character, true)});
  }
}

namespace {

POINT ScreenCentre(const TStringGrid& grid, int column) {
  const RECT cell = grid.CellRect(column, 0);
  POINT centre{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  ClientToScreen(grid.Handle(), &centre);
  return centre;
}

}  // namespace

void GridWindow::MoveMouseTo(TStringGrid& grid, int column) {
  Send({MouseInput(ScreenCentre(grid, column), MOUSEEVENTF_MOVE)});
}

void GridWindow::ClickCell(TStringGrid& grid, int column) {
  const POINT point = ScreenCentre(grid, column);
  Send({MouseInput(point, MOUSEEVENTF_MOVE), MouseInput(point, MOUSEEVENTF_LEFTDOWN),
        MouseInput(point, MOUSEEVENTF_LEFTUP)});
}

void GridWindow::DragCells(TStringGrid& grid, int from, int to) {
  const POINT start = ScreenCentre(grid, from);
  const POINT end = ScreenCentre(grid, to);
  // Three separate sends let the grid handle the press before the move, and the move before the
  // release.
  Send({MouseInput(start, MOUSEEVENTF_MOVE), MouseInput(start, MOUSEEVENTF_LEFTDOWN)});
  Send({MouseInput(end, MOUSEEVENTF_MOVE)});
  Send({MouseInput(end, MOUSEEVENTF_LEFTUP)});
}

std::wstring GridWindow::TipOver(TStringGrid& grid, int column) {
  MoveMouseTo(grid, column);
  // Each quiet Pump takes about 30 ms, so the wait for a tip that never shows is about three
  // seconds.
  for (int wait = 0; wait < 100; ++wait) {
    HWND tip = nullptr;
    while ((tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr))) {
      TTTOOLINFOW tool{};
      // The size without the structure's last, reserved field, which older common controls accept
      // too.
      tool.cbSize = TTTOOLINFOW_V2_SIZE;
      const bool current =
          SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
      // In this inner loop, continue goes on to the next tooltip window, as the search resumes
      // after the last one found.
      if (!current || tool.hwnd != grid.Handle() || !IsWindowVisible(tip)) continue;
      wchar_t text[2048] = {};
      GetWindowTextW(tip, text, 2048);
      if (*text) return text;
    }
    Pump();
  }
  return L"";
}
