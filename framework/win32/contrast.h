// Colours that stay visible whatever the desktop's colour scheme: boundaries and markings are
// taken from the system colours, the first that stands out enough from what lies beneath it.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "framework/common/contrast.h"

inline Rgb RgbOf(COLORREF colour) {
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// The system colour (COLOR_...) as red, green and blue.
inline Rgb SysRgb(int colour) { return RgbOf(GetSysColor(colour)); }

// The first of the system colours that contrasts with the system colour `background` by
// kBoundaryContrast or more; the one that contrasts most where none does.
inline int ContrastingSysColor(std::initializer_list<int> candidates, int background) {
  return FirstStandingOut(candidates, SysRgb(background), SysRgb);
}
