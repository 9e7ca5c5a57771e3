// The system clipboard, for the grid's copy of a closed cell and its editor's paste of a text too
// long for it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "framework/common/basic_types.h"

// Puts the text on the clipboard as Unicode text, on behalf of `owner`. Returns false, leaving
// the clipboard as it was, where another program holds it open or memory runs out.
bool CopyToClipboard(HWND owner, const String& text);

// The clipboard's Unicode text, or nothing where it holds none or another program holds it open.
std::optional<std::wstring> ClipboardText(HWND owner);
