#include "framework/win32/t_control.h"

#include "core/exception.h"
#include "framework/common/event_dispatch.h"

void TControl::SetBounds(int left, int top, int width, int height) {
  bounds_ = {left, top, left + width, top + height};
  if (handle_) MoveWindow(handle_, left, top, width, height, TRUE);
}

// The stored bounds stay unscaled, so ScaleChanged can derive the screen bounds afresh and
// rounding does not build up over several changes of scale. Bounds set by SetBounds alone are not
// stored and give way to the stored ones at the next change.
void TControl::SetStoredBounds(int left, int top, int width, int height) {
  stored_bounds_ = {left, top, left + width, top + height};
  const RECT scaled = Scale()(stored_bounds_);
  SetBounds(scaled.left, scaled.top, scaled.right - scaled.left, scaled.bottom - scaled.top);
}

DpiScale TControl::Scale() const { return parent_ ? parent_->Scale() : DpiScale(); }

void TControl::ScaleChanged() {
  const RECT& stored = stored_bounds_;
  SetStoredBounds(stored.left, stored.top, stored.right - stored.left, stored.bottom - stored.top);
}

// The child objects go first, while the windows they hold still exist: destroying this window
// destroys every child window with it.
TControl::~TControl() {
  DestroyComponents();
  if (!handle_) return;
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

// Registering a class again fails, leaving the class as it was first registered.
const wchar_t* TControl::RegisterWindowClass(const wchar_t* name, HBRUSH background, HICON icon) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = StandardWindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hIcon = icon;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);
  return name;
}

void TControl::CreateHandle(DWORD extended_style, const wchar_t* window_class, DWORD style,
                            HWND parent, HMENU id_or_menu) {
  const HWND window =
      CreateWindowExW(extended_style, window_class, L"", style, Left(), Top(), Width(), Height(),
                      parent, id_or_menu, GetModuleHandleW(nullptr), this);
  if (!window) throw core::Exception("A window could not be made.");
  handle_ = window;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT TControl::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(handle_, message, wparam, lparam);
}

LRESULT CALLBACK TControl::StandardWindowProc(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TControl*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  try {
    return self->WindowProc(message, wparam, lparam);
  } catch (...) {
    ReportEventError(std::current_exception());
    return 0;
  }
}
