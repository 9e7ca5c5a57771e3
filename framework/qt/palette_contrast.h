// Colours of the palette that stay visible on what lies beneath them, whatever the style and
// palette: boundaries and state marks stand out from the cells by 3 : 1 at least.
#pragma once

#include <QColor>
#include <initializer_list>

#include "framework/common/contrast.h"

inline Rgb RgbOf(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

// The first of `candidates`, in the order of preference, that stands out from `background` by
// 3 : 1; the one that stands out most where none does.
inline QColor StandingOut(std::initializer_list<QColor> candidates, const QColor& background) {
  return FirstStandingOut(candidates, RgbOf(background), RgbOf);
}

// Whichever of the two text colours reads better on `background`.
inline QColor ReadableOn(const QColor& background, const QColor& text, const QColor& other_text) {
  return ::ReadableOn(RgbOf(background), text, other_text, RgbOf);
}
