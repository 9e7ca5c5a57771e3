#include "framework/win32/long_error_box.h"

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>

#include "framework/common/long_text.h"
#include "framework/win32/dpi_scale.h"
#include "framework/win32/message_view.h"

namespace {

using long_text::kTextColumns;
using long_text::kViewLines;

// The view's id: the one a message box gives its text, so that whatever reads a box's text
// reads this one's too.
constexpr int kTextId = 0xFFFF;
constexpr UINT_PTR kOkSubclass = 1;

// A dialog with no controls of its own, in the dialog font; its controls are made as it opens.
// The system reads the template as WORDs from a DWORD boundary.
struct alignas(4) BoxTemplate {
  DLGTEMPLATE dialog{
      DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0, 0, 0};
  WORD menu = 0;
  WORD window_class = 0;
  WORD title = 0;
  WORD point_size = 8;
  wchar_t font[13] = L"MS Shell Dlg";
};

struct BoxContent {
  std::wstring_view caption;
  MessageView& view;
  HWND over;
  int dpi;     // of the monitor that the box opens on
  HICON icon;  // the error icon at that dpi's size
  // What the dialog procedure met and could not let unwind through the system's code, for the
  // caller of the box to raise.
  std::exception_ptr error;
};

HWND AddControl(HWND dialog, const wchar_t* window_class, const wchar_t* text, DWORD style, int id,
                const RECT& place) {
  const HWND control =
      CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                      place.right - place.left, place.bottom - place.top, dialog,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  SendMessageW(control, WM_SETFONT, static_cast<WPARAM>(SendMessageW(dialog, WM_GETFONT, 0, 0)),
               FALSE);
  return control;
}

TEXTMETRICW DialogFontMetrics(HWND dialog) {
  TEXTMETRICW metrics{};
  const HDC context = GetDC(dialog);
  const HGDIOBJ previous =
      SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
  GetTextMetricsW(context, &metrics);
  SelectObject(context, previous);
  ReleaseDC(dialog, context);
  return metrics;
}

// The OK button keeps the focus, so that Enter, Esc and the space bar close the box; the keys that
// move through a text go on to the view.
LRESULT CALLBACK OkButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam,
                              UINT_PTR /*id*/, DWORD_PTR view) {
  switch (message) {
    case WM_GETDLGCODE:
      return DefSubclassProc(button, message, wparam, lparam) | DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (reinterpret_cast<MessageView*>(view)->Key(wparam)) return 0;
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(button, OkButtonProc, kOkSubclass);
      break;
    default:
      break;
  }
  return DefSubclassProc(button, message, wparam, lparam);
}

// Lays the box out as a message box is (icon, text, OK button at the bottom right), the text in a
// view of a fixed size that the screen's work area bounds, and centres it on that screen.
void LayOut(HWND dialog, const BoxContent& content) {
  const TEXTMETRICW metrics = DialogFontMetrics(dialog);
  RECT units{7, 7, 50, 14};  // margin and button size in dialog units
  MapDialogRect(dialog, &units);
  const int margin = units.left;
  const int button_width = units.right;
  const int button_height = units.bottom;
  const int icon = SystemMetricForDpi(SM_CXICON, content.dpi);

  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(content.over, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
  const int frame_width = frame.right - frame.left;
  const int frame_height = frame.bottom - frame.top;

  const int view_left = margin + icon + margin;
  const int view_width = std::max(
      button_width,
      std::min(kTextColumns * static_cast<int>(metrics.tmAveCharWidth) +
                   SystemMetricForDpi(SM_CXVSCROLL, content.dpi),
               static_cast<int>(work.right - work.left) - frame_width - view_left - margin));
  const int view_height =
      std::max(button_height,
               std::min(kViewLines * static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading),
                        static_cast<int>(work.bottom - work.top) - frame_height - 3 * margin -
                            button_height));
  const int client_width = view_left + view_width + margin;
  const int button_top = margin + view_height + margin;
  const int client_height = button_top + button_height + margin;

  const HWND icon_control = AddControl(dialog, L"STATIC", nullptr, SS_ICON, 0,
                                       {margin, margin, margin + icon, margin + icon});
  SendMessageW(icon_control, STM_SETICON, reinterpret_cast<WPARAM>(content.icon), 0);
  content.view.Create(dialog, kTextId,
                      {view_left, margin, view_left + view_width, margin + view_height},
                      reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
  const int button_left = client_width - margin - button_width;
  const HWND ok =
      AddControl(dialog, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
                 {button_left, button_top, button_left + button_width, button_top + button_height});

  const int width = client_width + frame_width;
  const int height = client_height + frame_height;
  SetWindowPos(dialog, nullptr,
               work.left + std::max(0, static_cast<int>(work.right - work.left - width) / 2),
               work.top + std::max(0, static_cast<int>(work.bottom - work.top - height) / 2), width,
               height, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowSubclass(ok, OkButtonProc, kOkSubclass, reinterpret_cast<DWORD_PTR>(&content.view));
  SendMessageW(dialog, DM_SETDEFID, IDOK, 0);
  SetFocus(ok);
}

INT_PTR OnBoxMessage(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto& content = *reinterpret_cast<const BoxContent*>(lparam);
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      SetWindowTextW(dialog, std::wstring(content.caption).c_str());
      LayOut(dialog, content);
      return FALSE;  // the focus is set: on OK, so that Enter and the space bar close the box
    }
    case WM_SHOWWINDOW:
      if (wparam) NotifyWinEvent(EVENT_SYSTEM_ALERT, dialog, OBJID_CLIENT, CHILDID_SELF);
      break;
    case WM_MOUSEWHEEL:
      // The focused button passes the wheel on; the text is what it turns.
      if (const auto* content =
              reinterpret_cast<const BoxContent*>(GetWindowLongPtrW(dialog, DWLP_USER))) {
        content->view.Wheel(wparam);
        return TRUE;
      }
      break;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

// Nothing may unwind through the system's dialog code: an error ends the box, and its caller
// raises it.
INT_PTR CALLBACK BoxProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  try {
    return OnBoxMessage(dialog, message, wparam, lparam);
  } catch (...) {
    auto* content = message == WM_INITDIALOG
                        ? reinterpret_cast<BoxContent*>(lparam)
                        : reinterpret_cast<BoxContent*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (content && !content->error) content->error = std::current_exception();
    EndDialog(dialog, IDABORT);
    return TRUE;
  }
}

// The error icon at the size of `dpi`, which the caller destroys.
class ErrorIcon {
 public:
  explicit ErrorIcon(int dpi) {
    // From the common controls of the manifest's version 6, looked up as Windows before them
    // lacks it.
    using LoadIconFunction = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);
    const auto load_icon = reinterpret_cast<LoadIconFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"comctl32.dll"), "LoadIconWithScaleDown")));
    const int size = SystemMetricForDpi(SM_CXICON, dpi);
    if (!load_icon || FAILED(load_icon(nullptr, IDI_ERROR, size, size, &icon_))) icon_ = nullptr;
  }
  ~ErrorIcon() {
    if (icon_) DestroyIcon(icon_);
  }
  ErrorIcon(const ErrorIcon&) = delete;
  ErrorIcon& operator=(const ErrorIcon&) = delete;

  HICON Get() const { return icon_ ? icon_ : LoadIconW(nullptr, IDI_ERROR); }

 private:
  HICON icon_ = nullptr;
};

}  // namespace

void ShowLongErrorBox(HWND owner, HWND over, std::wstring_view caption, std::wstring_view text) {
  MessageView view(text);
  const int dpi = WindowDpi(over);
  const ErrorIcon icon(dpi);
  BoxContent content{caption, view, over, dpi, icon.Get(), nullptr};
  const BoxTemplate box_template;
  MessageBeep(MB_ICONERROR);
  const INT_PTR shown = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &box_template.dialog,
                                                owner, BoxProc, reinterpret_cast<LPARAM>(&content));
  if (content.error) std::rethrow_exception(content.error);
  if (const std::exception_ptr error = view.Error()) std::rethrow_exception(error);
  // Where no dialog could be made, a message box still shows the text, however large.
  if (shown == -1) {
    MessageBoxW(owner, std::wstring(text).c_str(), std::wstring(caption).c_str(),
                MB_OK | MB_ICONERROR);
  }
}
