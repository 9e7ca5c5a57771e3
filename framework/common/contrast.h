// How far two colours stand apart, by the contrast ratio of their relative luminance, so that
// both platforms keep boundaries and state marks visible whatever the desktop's colours.
#pragma once

#include <initializer_list>

struct Rgb {
  int red;  // 0 to 255 each
  int green;
  int blue;
};

// From 1 (alike) to 21 (black on white).
double ContrastRatio(Rgb first, Rgb second);

// 3 : 1, the usual floor for the boundaries of controls and for the marks that show a state.
inline constexpr double kBoundaryContrast = 3.0;

// The first of `candidates` (each a platform's colour, which `rgb_of` reads) that contrasts with
// `background` by kBoundaryContrast or more; the one that contrasts most where none does.
// Candidates are given in the order of preference; there is at least one. It allocates nothing,
// so painting may call it.
template <class Colour, class RgbOf>
Colour FirstStandingOut(std::initializer_list<Colour> candidates, Rgb background, RgbOf rgb_of) {
  const Colour* best = candidates.begin();
  double best_ratio = 0;
  for (const Colour& candidate : candidates) {
    const double ratio = ContrastRatio(rgb_of(candidate), background);
    if (ratio >= kBoundaryContrast) return candidate;
    if (ratio > best_ratio) {
      best = &candidate;
      best_ratio = ratio;
    }
  }
  return *best;
}

// Whichever of the two text colours reads better on `background`.
template <class Colour, class RgbOf>
Colour ReadableOn(Rgb background, const Colour& text, const Colour& other_text, RgbOf rgb_of) {
  return ContrastRatio(rgb_of(text), background) >= ContrastRatio(rgb_of(other_text), background)
             ? text
             : other_text;
}
