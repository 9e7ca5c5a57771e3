#include "framework/win32/t_button.h"

#include <commctrl.h>

#include "framework/win32/t_form.h"
#include "framework/win32/utf16.h"

namespace {

constexpr UINT_PTR kFocusSubclass = 1;

// The system's button tells its form when it takes the focus, however the focus came: by the
// mouse, Tab, F6 or the form's activation. It reads nothing but the window, so it holds no
// pointer that could outlive the button.
LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam,
                            UINT_PTR /*id*/, DWORD_PTR /*data*/) {
  const LRESULT result = DefSubclassProc(button, message, wparam, lparam);
  if (message == WM_SETFOCUS) TForm::NotifyFocused(button);
  return result;
}

}  // namespace

TButton::TButton(TForm& form) : TControl(&form) {
  CreateHandle(0, L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, form.Handle(),
               form.NextChildId());
  SetWindowSubclass(Handle(), ButtonProc, kFocusSubclass, 0);
}

void TButton::SetCaption(const String& caption) {
  SetWindowTextW(Handle(), ToUtf16(caption).c_str());
}

void TButton::Click() {
  if (on_click_) on_click_(this);
}
