#include "framework/common/contrast.h"

#include <algorithm>
#include <array>

namespace {

// An 8-bit sRGB channel value in linear light: c / 255 / 12.92 up to 0.04045, else
// ((c / 255 + 0.055) / 1.055) ^ 2.4. Worked out as the program is compiled, since calling the
// power function at the first paint pages in a quarter of a megabyte of the maths library's code
// and tables. The power is base^(12/5), a fifth root found by Newton's method, times
// base^(2.4 - 12/5), which is 1 + (2.4 - 12/5) ln base to well within the last bit: 2.4 is a
// double a hair below 12/5. Each value is the one that std::pow gives, to the bit.
constexpr double LinearOf(int channel) {
  const double value = channel / 255.0;
  if (value <= 0.04045) return value / 12.92;
  const double base = (value + 0.055) / 1.055;
  const long double square = static_cast<long double>(base) * base;
  long double root = 1;  // of `square`, from above
  for (int step = 0; step < 64; ++step) {
    const long double fourth = root * root * root * root;
    root -= (fourth * root - square) / (5 * fourth);
  }
  // ln base = 2 atanh z, z = (base - 1) / (base + 1), by its series.
  const long double z = (base - 1.0L) / (base + 1.0L);
  long double log = 0;
  long double term = 2 * z;
  for (int k = 1; k < 200; k += 2, term *= z * z) log += term / k;
  const long double excess = static_cast<long double>(2.4) - 12.0L / 5;
  return static_cast<double>(square * root * (1 + excess * log));
}

constexpr std::array<double, 256> kLinear = [] {
  std::array<double, 256> linear{};
  for (int channel = 0; channel < 256; ++channel) {
    linear[static_cast<std::size_t>(channel)] = LinearOf(channel);
  }
  return linear;
}();

double Linear(int channel) {
  return kLinear[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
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
