// The system clipboard, for the grid's copy of a closed cell.
#pragma once

#include <windows.h>

#include "framework/common/basic_types.h"

// Puts the text on the clipboard as Unicode text, on behalf of `owner`. Returns false, leaving
// the clipboard as it was, where another program holds it open or memory runs out.
bool CopyToClipboard(HWND owner, const String& text);
