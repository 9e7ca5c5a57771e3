/*
 * Checks the conversions between text and 32-bit integers, mostly through tables of rows. Accepted
 * texts are compared by value. Rejected ones must throw core::EConvertError, whose message is
 * compared with the full input, embedded NULs included. Separate tests cover the exception's base
 * type and a very long input, and a last table covers writing values in decimal.
 */
#include "core/integer_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/exception.h"

#include "tests/support/case_name.h"

namespace {

using namespace std::string_literals;

// The text is a std::string, not a char pointer, so that a row can carry a NUL inside it; such
// rows need the `s` suffix on the literal, or the string would end at the NUL.
struct ValidText {
  const char* name;
  std::string text;
  std::int32_t value;
};

class TextToIntegerAccepts : public testing::TestWithParam<ValidText> {};

TEST_P(TextToIntegerAccepts, ReturnsTheValue) {
  EXPECT_EQ(core::TextToInteger(GetParam().text), GetParam().value);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Decimal texts must fit the signed range, but hexadecimal ones are read as a 32-bit pattern:
// $FFFFFFFF is -1. A minus sign then negates that result, so -$FFFFFFFF is 1, while -$80000000
// wraps back to kMin. Leading zeros don't count towards the length in either base, and a NUL after
// at least one digit ends the number, whatever follows it.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToIntegerAccepts,
    testing::Values(
        ValidText{"Zero", "0", 0}, ValidText{"Zeros", "00", 0}, ValidText{"MinusZero", "-0", 0},
        ValidText{"PlusZero", "+0", 0}, ValidText{"Digit", "5", 5}, ValidText{"Plus", "+5", 5},
        ValidText{"Minus", "-5", -5}, ValidText{"LeadingSpace", " 5", 5},
        ValidText{"LeadingSpacesAndSign", "   -5", -5}, ValidText{"LeadingZeros", "000123", 123},
        ValidText{"OctalLooking", "07", 7}, ValidText{"Max", "2147483647", kMax},
        ValidText{"Min", "-2147483648", kMin}, ValidText{"MaxPadded", "0000000002147483647", kMax},
        ValidText{"MinPadded", "-0000000002147483648", kMin}, ValidText{"Dollar", "$1A", 26},
        ValidText{"DollarLower", "$1a", 26}, ValidText{"ZeroX", "0x1A", 26},
        ValidText{"ZeroBigX", "0X1a", 26}, ValidText{"X", "x1F", 31}, ValidText{"BigX", "X1f", 31},
        ValidText{"HexNegated", "-$10", -16}, ValidText{"ZeroXNegated", "-0x10", -16},
        ValidText{"XNegated", "-x10", -16}, ValidText{"HexPlus", "+$10", 16},
        ValidText{"HexZero", "$0", 0}, ValidText{"HexMax", "$7FFFFFFF", kMax},
        ValidText{"HexHighBit", "$80000000", kMin}, ValidText{"HexAllOnes", "$FFFFFFFF", -1},
        ValidText{"HexAllOnesLower", "0Xffffffff", -1},
        ValidText{"HexPadded", "$000000000FFFFFFFF", -1},
        ValidText{"HexAllOnesNegated", "-$FFFFFFFF", 1},
        ValidText{"HexHighBitNegated", "-$80000000", kMin}, ValidText{"NulEndsText", "12\0x"s, 12},
        ValidText{"NulEndsHex", "$F\0G"s, 15}),
    CaseName{});

struct InvalidText {
  const char* name;
  std::string text;
};

class TextToIntegerRejects : public testing::TestWithParam<InvalidText> {};

// The message quotes the whole text exactly as it was passed in.
TEST_P(TextToIntegerRejects, ThrowsConvertErrorQuotingTheText) {
  const std::string& text = GetParam().text;
  try {
    core::TextToInteger(text);
    // Reached only when no exception was thrown. An exception of another type passes the handler
    // below and fails the test as well.
    FAIL() << "accepted";
  } catch (const core::EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
    // what() is read as a C string and so stops at the first NUL, while Message() keeps the whole
    // text. Without a NUL, find returns npos and substr yields the full message. For "-", NUL, "5"
    // the expected what() is just '- with its opening quote.
    EXPECT_EQ(std::string(error.what()), error.Message().substr(0, error.Message().find('\0')));
  }
}

// The decimal limits are exact: 2147483648 fails although $80000000 is accepted, and 4294967295
// fails although $FFFFFFFF gives -1. In hexadecimal the ninth significant digit is too many. Only
// spaces may lead, and nothing but a NUL may follow the digits. Some literals are split in two
// because an escape would otherwise swallow the next character: "\0" followed directly by 5 would
// be the single octal escape \05.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToIntegerRejects,
    testing::Values(
        InvalidText{"Empty", ""}, InvalidText{"Blanks", "   "}, InvalidText{"Minus", "-"},
        InvalidText{"Plus", "+"}, InvalidText{"Dollar", "$"}, InvalidText{"X", "x"},
        InvalidText{"BigX", "X"}, InvalidText{"ZeroX", "0x"}, InvalidText{"ZeroBigX", "0X"},
        InvalidText{"MinusDollar", "-$"}, InvalidText{"AboveMax", "2147483648"},
        InvalidText{"BelowMin", "-2147483649"}, InvalidText{"TenTimesMax", "21474836470"},
        InvalidText{"UnsignedMax", "4294967295"}, InvalidText{"ManyDigits", "99999999999999999999"},
        InvalidText{"HexNineSignificant", "$100000000"}, InvalidText{"HexNineDigits", "$FFFFFFFFF"},
        InvalidText{"TrailingSpace", "5 "}, InvalidText{"ZeroTrailingSpace", "0 "},
        InvalidText{"SpaceAfterSign", "- 5"}, InvalidText{"DoubleMinus", "--5"},
        InvalidText{"PlusMinus", "+-5"}, InvalidText{"MinusPlus", "-+5"},
        InvalidText{"SpaceAfterPrefix", "$ 1"}, InvalidText{"PrefixAfterZeros", "00x1"},
        InvalidText{"DollarAfterZero", "0$1"}, InvalidText{"DoubleDollar", "$$1"},
        InvalidText{"DoublePrefix", "0x0x1"}, InvalidText{"HexG", "$1G"},
        InvalidText{"ZeroXg", "0xg"}, InvalidText{"Point", "1.5"}, InvalidText{"Comma", "1,5"},
        InvalidText{"Exponent", "1e3"}, InvalidText{"InnerSpace", "1 2"},
        InvalidText{"Letters", "12abc"}, InvalidText{"HexDigitsWithoutPrefix", "1A"},
        InvalidText{"LeadingTab", "\t5"},
        InvalidText{"LeadingNoBreakSpace",
                    "\xC2\xA0"
                    "5"},
        InvalidText{"TrailingTab", "5\t"}, InvalidText{"LeadingNewline", "\n5"},
        InvalidText{"HighByte", "5\xFF"},
        InvalidText{"Cyrillic", "\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C"},
        InvalidText{"FullwidthDigit", "\xEF\xBC\x95"}, InvalidText{"PercentIsNotAFormat", "%s%n%d"},
        InvalidText{"OnlyNul", "\0"s},
        InvalidText{"NulAfterSign",
                    "-\0"
                    "5"s},
        InvalidText{"NulAfterPrefix",
                    "$\0"
                    "1"s}),
    CaseName{});

// Every digit of either base, and the neighbours of each digit range, which are no digits.
INSTANTIATE_TEST_SUITE_P(DigitRanges, TextToIntegerAccepts,
                         testing::Values(ValidText{"EveryDecimalDigit", "  -123456789", -123456789},
                                         ValidText{"EveryHexLetter", "$89abcdef", -1985229329},
                                         ValidText{"EveryHexCapital", "0xABCDEF", 11259375}),
                         CaseName{});

// In ASCII, slash and colon sit on either side of 0 to 9, @ comes just before A, the backtick just
// before a, and g just after f. A range check that is off by one would let one of them through.
INSTANTIATE_TEST_SUITE_P(DigitRanges, TextToIntegerRejects,
                         testing::Values(InvalidText{"Slash", "1/"}, InvalidText{"Colon", "1:"},
                                         InvalidText{"HexAt", "$1@"},
                                         InvalidText{"HexBacktick", "$1`"},
                                         InvalidText{"HexSlash", "$1/"},
                                         InvalidText{"HexColon", "$1:"},
                                         InvalidText{"HexLowerG", "$1g"}),
                         CaseName{});

// Callers that catch core::Exception must also receive conversion errors.
TEST(TextToInteger, ConvertErrorIsAnException) {
  EXPECT_THROW(core::TextToInteger("x"), core::Exception);
}

// The value is far out of range, so the text is rejected, and its 100000 digits must all come back
// in the message. A fixed-size buffer for building the message would fail here.
TEST(TextToInteger, LongTextIsQuotedUnshortened) {
  const std::string text(100000, '7');
  try {
    core::TextToInteger(text);
    FAIL() << "accepted";
  } catch (const core::EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
  }
}

struct DecimalForm {
  std::int32_t value;
  const char* text;
};

class IntegerToTextWrites : public testing::TestWithParam<DecimalForm> {};

TEST_P(IntegerToTextWrites, TheDecimalForm) {
  EXPECT_EQ(core::IntegerToText(GetParam().value), GetParam().text);
}

// These rows have no name and no name generator is passed, so the tests are numbered by position,
// and inserting a row renumbers those after it. kMin has a row of its own because its magnitude,
// 2147483648, doesn't fit a signed 32-bit integer.
INSTANTIATE_TEST_SUITE_P(Values, IntegerToTextWrites,
                         testing::Values(DecimalForm{0, "0"}, DecimalForm{7, "7"},
                                         DecimalForm{-7, "-7"}, DecimalForm{1000, "1000"},
                                         DecimalForm{kMax, "2147483647"},
                                         DecimalForm{kMin + 1, "-2147483647"},
                                         DecimalForm{kMin, "-2147483648"}));

}  // namespace
