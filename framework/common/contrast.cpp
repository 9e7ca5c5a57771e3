/*
 * Turns each colour into a relative luminance from its linearised channels, compares two as a
 * ratio and picks from a preference list by it.
 */
#include "framework/common/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(int channel) {
  const double value = std::clamp(channel, 0, 255) / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

}  // namespace

double ContrastRatio(Rgb first, Rgb second) {
  const double lighter = std::max(Luminance(first), Luminance(second));
  const double darker = std::min(Luminance(first), Luminance(second));
  // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
  return (lighter + 0.05) / (darker + 0.05);
}

std::size_t FirstStandingOut(std::span<const Rgb> candidates, Rgb background) {
  std::size_t best = 0;
  double best_ratio = 0;
  for (std::size_t place = 0; place < candidates.size(); ++place) {
    const double ratio = ContrastRatio(candidates[place], background);
    if (ratio >= kBoundaryContrast) return place;
    // Strictly greater keeps the earlier of equals: ratios 1.5, 2.4 and 2.4 give place 1.
    if (ratio > best_ratio) {
      best = place;
      best_ratio = ratio;
    }
  }
  return best;
}
