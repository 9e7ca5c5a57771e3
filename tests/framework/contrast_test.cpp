// The contrast ratio of two colours, against the sRGB definition of relative luminance computed
// here with the power function, for every channel value (to the bit: the program works the power
// out as it is compiled) and for colours whose channels differ.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/common/contrast.h"

namespace {

double ReferenceLinear(int channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double ReferenceLuminance(Rgb colour) {
  return 0.2126 * ReferenceLinear(colour.red) + 0.7152 * ReferenceLinear(colour.green) +
         0.0722 * ReferenceLinear(colour.blue);
}

double ReferenceRatio(Rgb first, Rgb second) {
  const double a = ReferenceLuminance(first) + 0.05;
  const double b = ReferenceLuminance(second) + 0.05;
  return a > b ? a / b : b / a;
}

TEST(ContrastRatio, FollowsTheLuminanceOfEveryChannelValue) {
  for (int value = 0; value < 256; ++value) {
    const Rgb red{value, 0, 0};
    const Rgb green{0, value, 0};
    const Rgb blue{0, 0, value};
    const Rgb grey{value, value, value};
    for (const Rgb& colour : {red, green, blue, grey}) {
      EXPECT_EQ(ContrastRatio(colour, {0, 0, 0}), ReferenceRatio(colour, {0, 0, 0})) << value;
      EXPECT_EQ(ContrastRatio({255, 255, 255}, colour), ReferenceRatio({255, 255, 255}, colour))
          << value;
    }
  }
}

TEST(ContrastRatio, IsTheSameBothWaysAndSpansOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio({118, 118, 118}, {118, 118, 118}), 1.0);
  const Rgb first{30, 144, 255};
  const Rgb second{250, 128, 114};
  EXPECT_DOUBLE_EQ(ContrastRatio(first, second), ContrastRatio(second, first));
  EXPECT_DOUBLE_EQ(ContrastRatio(first, second), ReferenceRatio(first, second));
}

// Out-of-range channels count as their nearest end.
TEST(ContrastRatio, ClampsChannelsToTheirRange) {
  EXPECT_DOUBLE_EQ(ContrastRatio({-5, 300, 0}, {0, 0, 0}), ContrastRatio({0, 255, 0}, {0, 0, 0}));
}

}  // namespace
