// How far two colours stand apart, by the contrast ratio of their relative luminance, so that
// both platforms keep boundaries and state marks visible whatever the desktop's colours.
#pragma once

#include <cstddef>
#include <span>

struct Rgb {
  int red;  // 0 to 255 each
  int green;
  int blue;
};

// From 1 (alike) to 21 (black on white).
double ContrastRatio(Rgb first, Rgb second);

// 3 : 1, the usual floor for the boundaries of controls and for the marks that show a state.
inline constexpr double kBoundaryContrast = 3.0;

// The place among `candidates` of the first that contrasts with `background` by
// kBoundaryContrast or more; of the one that contrasts most where none does. Candidates are
// given in the order of preference; there is at least one.
std::size_t FirstStandingOut(std::span<const Rgb> candidates, Rgb background);
