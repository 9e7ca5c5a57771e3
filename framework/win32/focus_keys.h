// Keys that move the keyboard focus between a form's controls whatever control has it, so that a
// grid that keeps Tab for itself never traps a keyboard user.
#pragma once

#include <windows.h>

// F6 / Shift+F6 move the focus to the next / previous control of the message's form in tab
// order, from any control (a grid's open cell editor closes as the focus leaves it). Returns
// whether the message was such a key and has been handled.
bool HandleFocusKey(const MSG& message);

// Moves the focus from `control`, a control of a form, to the next / previous control of the form
// in tab order.
void FocusNextControl(HWND control, bool forward);
