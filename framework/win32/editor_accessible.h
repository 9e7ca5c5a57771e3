// What a screen reader sees of a grid's open cell editor: the system's own object for the edit
// control, named after the grid and the column of the cell it edits, and described by what the
// editor says in place of a text too long for it. A label's object is made the same way.
#pragma once

#include <oleacc.h>
#include <windows.h>

#include <string_view>

#include "framework/common/basic_types.h"

// The editor's accessible object (with the system's description where `description` is empty,
// and the system's role where `role` is 0), or null where the system gives none. It is
// reference-counted as COM objects are: the caller holds the one reference and releases it.
IAccessible* NewEditorAccessible(HWND editor, const String& name, std::wstring_view description,
                                 long role = 0);
