#include "framework/win32/contrast.h"

#include <vector>

int ContrastingSysColor(std::initializer_list<int> candidates, int background) {
  std::vector<Rgb> colours;
  for (const int candidate : candidates) colours.push_back(RgbOf(GetSysColor(candidate)));
  return candidates.begin()[FirstStandingOut(colours, RgbOf(GetSysColor(background)))];
}
