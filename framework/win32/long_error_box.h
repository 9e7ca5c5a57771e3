// An error box for a text too long for a message box, which grows with its text until its OK
// button is off the screen: the text scrolls in a read-only view of a fixed size instead.
#pragma once

#include <windows.h>

#include <string_view>

// Shows `text` with the error icon and sound and an OK button, captioned `caption`, owned by
// `owner` and centred on the screen of `over`, and returns when it is closed (OK, Enter, Esc, the
// space bar or the close button). The OK button has the focus; the mouse wheel, the arrow keys,
// Page Up, Page Down, Home and End scroll the text, which reads as the text of a message box
// does; the box is announced to a screen reader as an alert.
void ShowLongErrorBox(HWND owner, HWND over, std::wstring_view caption, std::wstring_view text);
