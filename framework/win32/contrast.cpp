#include "framework/win32/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(BYTE channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF colour) {
  return 0.2126 * Linear(GetRValue(colour)) + 0.7152 * Linear(GetGValue(colour)) +
         0.0722 * Linear(GetBValue(colour));
}

}  // namespace

double ContrastRatio(COLORREF first, COLORREF second) {
  const double lighter = std::max(Luminance(first), Luminance(second));
  const double darker = std::min(Luminance(first), Luminance(second));
  return (lighter + 0.05) / (darker + 0.05);
}

int ContrastingSysColor(std::initializer_list<int> candidates, int background) {
  const COLORREF beneath = GetSysColor(background);
  int best = *candidates.begin();
  double best_ratio = 0;
  for (const int candidate : candidates) {
    const double ratio = ContrastRatio(GetSysColor(candidate), beneath);
    if (ratio >= kBoundaryContrast) return candidate;
    if (ratio > best_ratio) {
      best = candidate;
      best_ratio = ratio;
    }
  }
  return best;
}
