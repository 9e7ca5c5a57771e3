#include "framework/win32/contrast.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr std::size_t kMostCandidates = 8;  // beyond these, candidates are not looked at

}  // namespace

// Painting allocates nothing for it: the candidates are few.
int ContrastingSysColor(std::initializer_list<int> candidates, int background) {
  std::array<Rgb, kMostCandidates> colours{};
  const std::size_t count = std::min(candidates.size(), colours.size());
  std::transform(candidates.begin(), candidates.begin() + count, colours.begin(),
                 [](int colour) { return RgbOf(GetSysColor(colour)); });
  const std::span<const Rgb> given(colours.data(), count);
  return candidates.begin()[FirstStandingOut(given, RgbOf(GetSysColor(background)))];
}
