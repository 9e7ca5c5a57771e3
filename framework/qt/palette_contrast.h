// Colours of the palette that stay visible on what lies beneath them, whatever the style and
// palette: boundaries and state marks stand out from the cells by 3 : 1 at least.
#pragma once

#include <QColor>
#include <initializer_list>

// The first of `candidates`, in the order of preference, that stands out from `background` by
// 3 : 1; the one that stands out most where none does.
QColor StandingOut(std::initializer_list<QColor> candidates, const QColor& background);

// Whichever of the two text colours reads better on `background`.
QColor ReadableOn(const QColor& background, const QColor& text, const QColor& other_text);
