#include "framework/win32/focus_keys.h"

bool HandleFocusKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_F6) return false;
  const HWND form = GetAncestor(message.hwnd, GA_ROOT);
  // The control of the form that holds the focus: the window itself, or the control that it is
  // part of (a grid's cell editor).
  HWND control = message.hwnd;
  while (control && GetParent(control) != form) control = GetParent(control);
  if (!form || !control) return false;
  FocusNextControl(control, GetKeyState(VK_SHIFT) >= 0);
  return true;
}

void FocusNextControl(HWND control, bool forward) {
  const HWND form = GetAncestor(control, GA_ROOT);
  if (const HWND next = GetNextDlgTabItem(form, control, forward ? FALSE : TRUE)) SetFocus(next);
}
