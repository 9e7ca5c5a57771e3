// The baseline of the Windows start-up benchmark: the least a Win32 program does to show the same
// window as Arrays, at its place and size, with two labels, two sunken child windows where the
// grids stand, and the button, in the same font, under the same manifest.
#include <windows.h>

namespace {

// The default handling of WM_CLOSE destroys the form, which brings WM_DESTROY here. The quit
// message posted then makes GetMessageW return 0 and ends the loop in wWinMain.
LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// The default handling erases the window with its class brush, so an empty grid needs no painting
// code.
LRESULT CALLBACK CellsProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, int background) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system brush belongs to Windows and must not be deleted.
  window_class.hbrBackground = GetSysColorBrush(background);
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  RegisterWindowClass(L"BareForm", FormProc, COLOR_BTNFACE);
  RegisterWindowClass(L"BareCells", CellsProc, COLOR_WINDOW);
  // WS_CLIPCHILDREN keeps the form's background from being painted over its children. The form
  // stays hidden until they all exist.
  const HWND form = CreateWindowExW(0, L"BareForm", L"Form1", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                    192, 125, 377, 243, nullptr, nullptr, instance, nullptr);
  LOGFONTW log_font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(log_font), &log_font);
  const HDC screen = GetDC(nullptr);
  // A negative height means the height of the characters themselves. At 96 dots per inch, 8 points
  // are 8 * 96 / 72, rounded to 11 pixels.
  log_font.lfHeight = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  const HFONT font = CreateFontIndirectW(&log_font);
  struct Child {
    DWORD extended_style;
    const wchar_t* window_class;
    const wchar_t* text;
    DWORD style;
    int top;
    int width;
    int height;
  };
  const Child children[] = {
      {0, L"STATIC", L"Исходный массив:", 0, 8, 95, 13},
      {WS_EX_CLIENTEDGE, L"BareCells", L"", WS_TABSTOP, 24, 329, 25},
      {0, L"STATIC", L"Искомый массив:", 0, 64, 92, 13},
      {WS_EX_CLIENTEDGE, L"BareCells", L"", WS_TABSTOP, 80, 329, 25},
      {0, L"BUTTON", L"Найти", WS_TABSTOP | BS_PUSHBUTTON, 112, 75, 25},
  };
  for (const Child& child : children) {
    const HWND window = CreateWindowExW(
        child.extended_style, child.window_class, child.text, WS_CHILD | WS_VISIBLE | child.style,
        16, child.top, child.width, child.height, form, nullptr, instance, nullptr);
    // Without this message the labels and the button would draw in the system font. FALSE asks for
    // no redraw, as the form is not shown yet.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  ShowWindow(form, show);
  MSG message;
  // The comparison also ends the loop on -1, which GetMessageW returns on an error.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles the keys of a dialog, such as Tab between the WS_TABSTOP children. A message it has
    // processed must not be dispatched again.
    if (!IsDialogMessageW(form, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The controls use the font without owning it, so it is deleted only after the loop.
  DeleteObject(font);
  return 0;
}
