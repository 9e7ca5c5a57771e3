// What a screen reader sees of a grid's open cell editor: the system's own object for the edit
// control, named after the grid and the column of the cell it edits.
#pragma once

#include <oleacc.h>
#include <windows.h>

#include "framework/common/basic_types.h"

// The editor's accessible object, or null where the system gives none. It is
// reference-counted as COM objects are: the caller holds the one reference and releases it.
IAccessible* NewEditorAccessible(HWND editor, const String& name);
