/*
 * Checks core::AddLastOdd, which adds the last odd value of a sequence to each odd element in
 * place and leaves the even ones alone. A table of before and after rows drives two parameterized
 * tests, one applying the function to the input and one applying it again to the expected output.
 * A separate test covers a sequence of 1003 elements, computing its expected values by a plain
 * loop.
 */
#include "core/add_last_odd.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/support/case_name.h"

namespace {

struct AdjustmentCase {
  const char* name;
  std::vector<std::int32_t> before;
  std::vector<std::int32_t> after;
};

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

class AddLastOddTest : public testing::TestWithParam<AdjustmentCase> {};

TEST_P(AddLastOddTest, AdjustsOddElementsInPlace) {
  std::vector<std::int32_t> values = GetParam().before;
  core::AddLastOdd(values);
  EXPECT_EQ(values, GetParam().after);
}

// An odd value plus an odd addend is even, and wrapping at 32 bits keeps the parity, so no odd
// element is left to find.
TEST_P(AddLastOddTest, SecondApplicationChangesNothing) {
  std::vector<std::int32_t> values = GetParam().after;
  core::AddLastOdd(values);
  EXPECT_EQ(values, GetParam().after);
}

// Sums wrap modulo 2^32: kMax + kMax gives -2, kMax + 1 gives kMin, and kMin + 1 doubled gives 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, AddLastOddTest,
    testing::Values(AdjustmentCase{"LastElementOdd", {1, 2, 3, 4, 5}, {6, 2, 8, 4, 10}},
                    AdjustmentCase{"TrailingEvenSkipped", {3, -5, 8, 7, 10}, {10, 2, 8, 14, 10}},
                    AdjustmentCase{"NegativeOddCounts", {-3, 4, -1, 6, 8}, {-4, 4, -2, 6, 8}},
                    AdjustmentCase{"OnlyOddAtIndexZero", {1, 2, 4, 6, 8}, {2, 2, 4, 6, 8}},
                    AdjustmentCase{"AllEqualOdd", {5, 5, 5}, {10, 10, 10}},
                    AdjustmentCase{"AllEvenUnchanged", {2, 4, -6, 0, 8}, {2, 4, -6, 0, 8}},
                    AdjustmentCase{"SingleOdd", {7}, {14}},
                    AdjustmentCase{"SingleNegativeOdd", {-7}, {-14}},
                    AdjustmentCase{"SingleEven", {4}, {4}}, AdjustmentCase{"Empty", {}, {}},
                    AdjustmentCase{"MaxDoubledWraps", {kMax}, {-2}},
                    AdjustmentCase{"FirstElementWraps", {kMax, 1, 0, 0, 0}, {kMin, 2, 0, 0, 0}},
                    AdjustmentCase{"TwoMaxima", {kMax, kMax, 0, 0, 0}, {-2, -2, 0, 0, 0}},
                    AdjustmentCase{"MinPlusOneDoubledWraps", {kMin + 1}, {2}},
                    AdjustmentCase{"MinIsEven", {kMin, 5}, {kMin, 10}}),
    CaseName{});

// The addend is the last odd value as it stood on entry, even where earlier elements are odd too
// and a long sequence crosses any vector width the compiler may use.
TEST(AddLastOdd, LongSequenceUsesOneAddendForEveryOddElement) {
  std::vector<std::int32_t> values(1003);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::int32_t>(i) - 500;
  values.back() = 2;  // even: the last odd element is the one before it, 501
  const std::vector<std::int32_t> before = values;

  core::AddLastOdd(values);

  for (std::size_t i = 0; i < values.size(); ++i) {
    // The test is `!= 0` because a negative odd value leaves -1: -499 % 2 is -1, and the element
    // becomes 2.
    const std::int32_t expected = (before[i] % 2 != 0) ? before[i] + 501 : before[i];
    ASSERT_EQ(values[i], expected) << "index " << i;
  }
}

}  // namespace
