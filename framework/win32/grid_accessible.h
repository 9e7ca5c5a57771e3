// What a screen reader sees of a string grid: an MSAA table whose children are the cells, each
// named by its text and described by its column ("столбец 3 из 5"). It reads the grid through its
// window, so it outlives the grid harmlessly.
#pragma once

#include <oleacc.h>
#include <windows.h>

// A new accessible object for the grid window. It is reference-counted as COM objects are: the
// caller holds the one reference and releases it.
IAccessible* NewGridAccessible(HWND grid);
