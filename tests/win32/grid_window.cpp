#include "tests/win32/grid_window.h"

#include <stdexcept>
#include <vector>

#include "framework/win32/wide_text.h"

namespace {

constexpr wchar_t kFrameClass[] = L"ArraysTestFrame";

void RegisterFrameClass(WNDPROC procedure) {
  static const ATOM registered = [procedure] {
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof(frame);
    frame.lpfnWndProc = procedure;
    frame.hInstance = GetModuleHandleW(nullptr);
    frame.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frame.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    frame.lpszClassName = kFrameClass;
    return RegisterClassExW(&frame);
  }();
  if (!registered) throw std::runtime_error("The test frame's class could not be registered");
}

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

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
  input.mi.dx = MulDiv(screen.x, 65536, width) + 1;
  input.mi.dy = MulDiv(screen.y, 65536, height) + 1;
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return input;
}

}  // namespace

GridWindow::GridWindow() {
  RegisterFrameClass(&GridWindow::FrameProc);
  frame_.reset(CreateWindowExW(WS_EX_CONTROLPARENT, kFrameClass, L"Form1", WS_OVERLAPPEDWINDOW, 192,
                               125, 377, 243, nullptr, nullptr, GetModuleHandleW(nullptr),
                               nullptr));
  if (!frame_) throw std::runtime_error("The test frame could not be created");
  SetWindowLongPtrW(Frame(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  grid1_ = std::make_unique<TStringGrid>(Frame(), "StringGrid1", RECT{16, 24, 345, 49});
  grid2_ = std::make_unique<TStringGrid>(Frame(), "StringGrid2", RECT{16, 80, 345, 105});
  for (TStringGrid* grid : {grid1_.get(), grid2_.get()}) {
    grid->SetSetting("FixedCols", "0");
    grid->SetSetting("RowCount", "1");
    grid->SetSetting("FixedRows", "0");
  }
  grid1_->SetSetting("Options",
                     "goFixedVertLine|goFixedHorzLine|goVertLine|goHorzLine|goRangeSelect|"
                     "goEditing|goTabs");
  button_.reset(CreateWindowExW(0, L"BUTTON", Widened("Найти").c_str(),
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 16, 112, 75, 25,
                                Frame(), nullptr, GetModuleHandleW(nullptr), nullptr));
  // Tab order: StringGrid1, StringGrid2, Button1.
  SetWindowPos(grid2_->Handle(), grid1_->Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetWindowPos(Button1(), grid2_->Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

  ShowWindow(Frame(), SW_SHOWNORMAL);
  SetForegroundWindow(Frame());
  SetFocus(grid1_->Handle());
  UpdateWindow(Frame());
  Pump();
}

GridWindow::~GridWindow() {
  SetWindowLongPtrW(Frame(), GWLP_USERDATA, 0);
  grid1_.reset();
  grid2_.reset();
  button_.reset();
  frame_.reset();
  Pump();
}

LRESULT CALLBACK GridWindow::FrameProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<GridWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self && message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED &&
      reinterpret_cast<HWND>(lparam) == self->Button1()) {
    ++self->clicks_;
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void GridWindow::Pump() {
  // Input that SendInput queued may still be on its way through the server: wait briefly for it.
  for (int idle = 0; idle < 3;) {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ++idle;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      continue;
    }
    idle = 0;
    if (frame_ && IsDialogMessageW(Frame(), &message)) continue;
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

void GridWindow::Type(std::string_view text) {
  for (wchar_t character : Widened(text)) {
    Send({CharacterInput(character, false), CharacterInput(character, true)});
  }
}

void GridWindow::Click(HWND window, POINT point) {
  ClientToScreen(window, &point);
  Send({MouseInput(point, MOUSEEVENTF_MOVE), MouseInput(point, MOUSEEVENTF_LEFTDOWN),
        MouseInput(point, MOUSEEVENTF_LEFTUP)});
}

namespace {

POINT ScreenCentre(const TStringGrid& grid, int column) {
  const RECT cell = grid.CellRect(column, 0);
  POINT centre{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  ClientToScreen(grid.Handle(), &centre);
  return centre;
}

}  // namespace

void GridWindow::ClickCell(TStringGrid& grid, int column) {
  const POINT point = ScreenCentre(grid, column);
  Send({MouseInput(point, MOUSEEVENTF_MOVE), MouseInput(point, MOUSEEVENTF_LEFTDOWN),
        MouseInput(point, MOUSEEVENTF_LEFTUP)});
}

void GridWindow::DragCells(TStringGrid& grid, int from, int to) {
  const POINT start = ScreenCentre(grid, from);
  const POINT end = ScreenCentre(grid, to);
  Send({MouseInput(start, MOUSEEVENTF_MOVE), MouseInput(start, MOUSEEVENTF_LEFTDOWN)});
  Send({MouseInput(end, MOUSEEVENTF_MOVE)});
  Send({MouseInput(end, MOUSEEVENTF_LEFTUP)});
}
