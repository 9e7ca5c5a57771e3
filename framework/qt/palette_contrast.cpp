/*
 * Picks colours by their contrast with a background, converting each QColor to the Rgb that the
 * contrast functions take.
 */
#include "framework/qt/palette_contrast.h"

#include <algorithm>
#include <array>
#include <span>

#include "framework/common/contrast.h"

namespace {

constexpr std::size_t kMostCandidates = 8;  // beyond these, candidates are not looked at

Rgb RgbOf(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

}  // namespace

// Painting allocates nothing for it: the candidates are few.
QColor StandingOut(std::initializer_list<QColor> candidates, const QColor& background) {
  std::array<Rgb, kMostCandidates> colours{};
  // Ten candidates give a count of 8, so the last two are ignored.
  const std::size_t count = std::min(candidates.size(), colours.size());
  std::transform(candidates.begin(), candidates.begin() + count, colours.begin(), RgbOf);
  const std::span<const Rgb> given(colours.data(), count);
  // The index fits the original list because the copy keeps its order; the list must not be empty.
  return candidates.begin()[FirstStandingOut(given, RgbOf(background))];
}

QColor ReadableOn(const QColor& background, const QColor& text, const QColor& other_text) {
  const Rgb beneath = RgbOf(background);
  // On equal contrast `text` wins.
  return ContrastRatio(RgbOf(text), beneath) >= ContrastRatio(RgbOf(other_text), beneath)
             ? text
             : other_text;
}
