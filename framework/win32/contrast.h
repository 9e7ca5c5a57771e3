// Colours that stay visible whatever the desktop's colour scheme: boundaries and markings are
// taken from the system colours, the first that stands out enough from what lies beneath it.
#pragma once

#include <windows.h>

#include <initializer_list>

// The contrast ratio of two colours by their relative luminance, from 1 (alike) to 21.
double ContrastRatio(COLORREF first, COLORREF second);

// 3 : 1, the usual floor for the boundaries of controls and for the marks that show a state.
inline constexpr double kBoundaryContrast = 3.0;

// The first of the system colours (COLOR_...) that contrasts with the system colour
// `background` by kBoundaryContrast or more; the one that contrasts most where none does.
int ContrastingSysColor(std::initializer_list<int> candidates, int background);
