#include "framework/qt/palette_contrast.h"

#include <vector>

#include "framework/common/contrast.h"

namespace {

Rgb RgbOf(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

}  // namespace

QColor StandingOut(std::initializer_list<QColor> candidates, const QColor& background) {
  std::vector<Rgb> colours;
  for (const QColor& candidate : candidates) colours.push_back(RgbOf(candidate));
  return candidates.begin()[FirstStandingOut(colours, RgbOf(background))];
}

QColor ReadableOn(const QColor& background, const QColor& text, const QColor& other_text) {
  const Rgb beneath = RgbOf(background);
  return ContrastRatio(RgbOf(text), beneath) >= ContrastRatio(RgbOf(other_text), beneath)
             ? text
             : other_text;
}
