// Every decimal form the program writes is read back as the same value.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/integer_text.h"

namespace {

// Boundary, random and power-of-ten values all pass through one helper, which checks the text
// against std::to_string before parsing it, so matching errors in writer and reader cannot cancel
// out.
void ExpectRoundTrip(std::int32_t value) {
  const std::string text = core::IntegerToText(value);
  ASSERT_EQ(text, std::to_string(value));
  ASSERT_EQ(core::TextToInteger(text), value) << text;
}

TEST(RoundTrip, NearBothEndsOfTheRangeAndZero) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  for (std::int32_t i = 0; i < 100000; ++i) {
    // Since i stops at 99999, neither end overflows; the third call covers -50000 to 49999.
    ExpectRoundTrip(kMin + i);
    ExpectRoundTrip(kMax - i);
    ExpectRoundTrip(i - 50000);
  }
}

TEST(RoundTrip, RandomSample) {
  // The fixed seed repeats the same generator sequence on every run.
  std::mt19937 generator(20261222);
  std::uniform_int_distribution<std::int32_t> any_value(std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
  for (int i = 0; i < 1000000; ++i) ExpectRoundTrip(any_value(generator));
}

TEST(RoundTrip, PowersOfTenAndTheirNeighbours) {
  // The counter is 64-bit because the last multiplication gives 10000000000, too large for 32
  // bits.
  for (std::int64_t power = 1; power <= 1000000000; power *= 10) {
    for (std::int64_t value : {power - 1, power, power + 1}) {
      ExpectRoundTrip(static_cast<std::int32_t>(value));
      ExpectRoundTrip(static_cast<std::int32_t>(-value));
    }
  }
}

}  // namespace
