#include "framework/win32/t_application.h"

#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "core/exception.h"
#include "framework/common/default_title.h"
#include "framework/common/error_text.h"
#include "framework/common/event_dispatch.h"
#include "framework/common/long_text.h"
#include "framework/common/show_state.h"
#include "framework/win32/focus_keys.h"
#include "framework/win32/last_resort.h"
#include "framework/win32/long_error_box.h"
#include "framework/win32/utf16.h"

TApplication* Application = nullptr;

namespace {

String ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
         path.size()) {
    path.resize(path.size() * 2);
  }
  path.resize(length);
  return FromUtf16(path);
}

// Lower case by the system's rules.
String LowerCase(std::string_view text) {
  std::wstring wide = ToUtf16(text);
  if (!wide.empty()) CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return FromUtf16(wide);
}

// The program's visible, enabled top-level windows but the error box's owner, which the box
// disables itself. Nothing may unwind through the system's enumeration: a list that cannot grow
// ends it and is marked incomplete.
struct EnabledWindows {
  HWND owner = nullptr;
  std::vector<HWND> windows;
  bool complete = true;
};

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM collected) noexcept {
  auto& enabled = *reinterpret_cast<EnabledWindows*>(collected);
  if (window == enabled.owner || !IsWindowVisible(window) || !IsWindowEnabled(window)) {
    return TRUE;
  }
  try {
    enabled.windows.push_back(window);
    return TRUE;
  } catch (...) {
    enabled.complete = false;
    return FALSE;
  }
}

// Disables the windows while it lives and enables them again as it goes, on every path.
class DisabledWindows {
 public:
  explicit DisabledWindows(std::vector<HWND> windows) : windows_(std::move(windows)) {
    for (const HWND window : windows_) EnableWindow(window, FALSE);
  }
  ~DisabledWindows() {
    for (const HWND window : windows_) EnableWindow(window, TRUE);
  }
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

 private:
  std::vector<HWND> windows_;
};

}  // namespace

int LauncherShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : kShowNormal;
}

void ReportEventError(std::exception_ptr error) noexcept {
  if (Application) {
    Application->HandleException(std::move(error));
  } else {
    std::fprintf(stderr, "%s\n", ExceptionText(std::move(error)).c_str());
  }
}

TApplication::TApplication(int& /*argc*/, char** /*argv*/)
    : TComponent(nullptr), title_(DefaultTitle(ExecutablePath(), "\\/", LowerCase)) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, L"MAINICON");
  window_class.lpszClassName = L"TApplication";
  RegisterClassExW(&window_class);
  // No visible area: a caption and system menu of zero size, which gives the taskbar entry.
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
  handle_ = CreateWindowExW(0, L"TApplication", ToUtf16(title_).c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            x, y, 0, 0, nullptr, nullptr, instance, nullptr);
  if (!handle_) throw core::Exception("The application's window could not be made.");
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  Application = this;
}

TApplication::~TApplication() {
  DestroyComponents();  // the forms go before the application's window
  main_form_ = nullptr;
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
  Application = nullptr;
}

void TApplication::Run() {
  if (!main_form_ || terminated_) return;
  const HWND form = main_form_->Handle();
  // The form first, then its taskbar entry, so that no window is mapped ahead of the form.
  switch (ShowStateFor(LauncherShowCommand())) {
    case ShowState::kMaximized:
      ShowWindow(form, SW_SHOWMAXIMIZED);
      ShowWindow(handle_, SW_SHOWNOACTIVATE);
      break;
    case ShowState::kMinimizedInactive:
      main_form_placed_ = false;
      // Only the taskbar entry: the main form is minimised with it, and an owner that is
      // minimised hides the windows it owns until it is restored.
      ShowWindow(form, SW_SHOWMINNOACTIVE);
      ShowWindow(handle_, SW_SHOWMINNOACTIVE);
      break;
    case ShowState::kNormal:
      ShowWindow(form, SW_SHOWNORMAL);
      ShowWindow(handle_, SW_SHOWNOACTIVATE);
      break;
  }
  MSG message;
  while (!terminated_) {
    try {
      const BOOL got = GetMessageW(&message, nullptr, 0, 0);
      if (got <= 0) break;  // the quit message, or no queue left to read
      // The form's own keyboard handling first: F6 and Tab between its controls, Enter and the
      // space bar on its buttons.
      const HWND root = GetAncestor(message.hwnd, GA_ROOT);
      if (HandleFocusKey(message)) continue;
      if (!root || root == handle_ || !IsDialogMessageW(root, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    } catch (...) {
      HandleException(std::current_exception());
    }
  }
  terminated_ = true;
}

void TApplication::Terminate() {
  terminated_ = true;
  PostQuitMessage(0);
}

void TApplication::Minimize() {
  if (main_form_) ShowWindow(main_form_->Handle(), SW_SHOWMINNOACTIVE);
  ShowWindow(handle_, SW_MINIMIZE);
}

void TApplication::Restore() {
  if (!main_form_) return;
  ShowWindow(main_form_->Handle(), SW_RESTORE);
  // A form first shown minimised has never been at its stored place: a window manager may have
  // put it elsewhere while it was an icon.
  if (!main_form_placed_) {
    SetWindowPos(main_form_->Handle(), nullptr, main_form_->Left(), main_form_->Top(),
                 main_form_->Width(), main_form_->Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    main_form_placed_ = true;
  }
  SetForegroundWindow(main_form_->Handle());
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
  try {
    ShowException(ExceptionText(std::move(error)));
  } catch (...) {
    // Not even the box could be shown (memory is exhausted): the error would pass unseen, so the
    // program cannot go on.
    EndInLastResort();
  }
}

void TApplication::ShowException(const String& message) {
  if (GetCapture()) ReleaseCapture();
  const std::wstring text = ToUtf16(WithFinalPeriod(message));
  const std::wstring caption = ToUtf16(title_);
  // Modal for the whole program: its windows take no input until the box is closed, and then
  // the window that was active is active again, which gives the focus back to its control. The
  // box is owned by that window, which the box disables, enables and activates again itself, and
  // whose monitor it opens on; the program's other windows, the application's among them, it
  // cannot reach, so they are disabled while it shows. Disabled beforehand, the owner would stay
  // disabled as the box closes, and the system would give the activation to another program; an
  // owner with no window on the display (the application's, under Wine) would leave the window
  // manager to do the same.
  const HWND active = GetActiveWindow();
  const HWND owner = active ? active : handle_;
  EnabledWindows enabled;
  enabled.owner = owner;
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow, reinterpret_cast<LPARAM>(&enabled));
  if (!enabled.complete) throw std::bad_alloc();
  {
    const DisabledWindows disabled(std::move(enabled.windows));
    if (long_text::FitsALabel(std::wstring_view(text))) {
      MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    } else {
      ShowLongErrorBox(owner, owner, caption, text);
    }
  }
  if (active && IsWindow(active)) SetActiveWindow(active);
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  try {
    return self->OnMessage(message, wparam, lparam);
  } catch (...) {
    self->HandleException(std::current_exception());
    return 0;
  }
}

LRESULT TApplication::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SYSCOMMAND:
      switch (wparam & 0xFFF0) {
        case SC_MINIMIZE:
          Minimize();
          return 0;
        case SC_RESTORE:
          DefWindowProcW(handle_, message, wparam, lparam);
          Restore();
          return 0;
        case SC_CLOSE:
          // Close on the taskbar entry closes the main form.
          if (main_form_) PostMessageW(main_form_->Handle(), WM_CLOSE, 0, 0);
          return 0;
        default:
          break;
      }
      break;
    case WM_ACTIVATE:
      // The entry passes the activation on to the main form while that is shown.
      if (LOWORD(wparam) != WA_INACTIVE && main_form_ && IsWindowVisible(main_form_->Handle()) &&
          IsWindowEnabled(main_form_->Handle())) {
        SetActiveWindow(main_form_->Handle());
        return 0;
      }
      break;
    case WM_CLOSE:
      if (main_form_) PostMessageW(main_form_->Handle(), WM_CLOSE, 0, 0);
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wparam) Terminate();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}
