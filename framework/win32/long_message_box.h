// An error box for a text too long for a message box, which grows with its text until its button
// is off the screen: the text scrolls in a read-only view of a fixed size instead.
#pragma once

#include <windows.h>

#include <string_view>

// Whether a message box can show `text` within a small screen: not too long, not too many lines,
// and no run of characters without a blank wider than the box, which it cannot break.
bool FitsAMessageBox(std::wstring_view text);

// Shows `text` with an error icon and an OK button, captioned `caption`, owned by `owner`, and
// returns when it is closed (OK, Enter, Esc or the close button). The OK button has the focus.
void ShowLongMessageBox(HWND owner, std::wstring_view caption, std::wstring_view text);
