#include "core/integer_text.h"

#include <array>
#include <bit>
#include <cstring>

#include "core/exception.h"

namespace core {

namespace {

constexpr std::uint32_t kDecimalGuard = 214748364;  // a further digit could leave 32 bits
constexpr std::uint32_t kHexGuard = 0x0FFFFFFF;     // a further digit would leave 32 bits
constexpr std::uint32_t kMaxPositive = 2147483647;
constexpr unsigned kNotADigit = 16;

[[noreturn]] void ThrowNotAnInteger(std::string_view text) {
  // The text is inserted as data, never read as a format: a "%" in it stays as it is.
  std::string message;
  message.reserve(text.size() + 32);
  message += '\'';
  message += text;
  message += "' is not a valid integer value";
  throw EConvertError(std::move(message));
}

// Value of every character as a digit in base 16, kNotADigit for a character that is not one.
// One lookup replaces three range tests in the digit loop.
constexpr std::array<std::uint8_t, 256> kHexDigitValues = [] {
  std::array<std::uint8_t, 256> values{};
  values.fill(kNotADigit);
  for (unsigned i = 0; i < 10; ++i) values['0' + i] = static_cast<std::uint8_t>(i);
  for (unsigned i = 0; i < 6; ++i) {
    values['A' + i] = static_cast<std::uint8_t>(10 + i);
    values['a' + i] = static_cast<std::uint8_t>(10 + i);
  }
  return values;
}();

// "00" to "99": two digits per division halves the divisions of the decimal form.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (unsigned i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the two digits of `pair` (0 to 99) at `out`.
void WritePair(char* out, std::uint32_t pair) noexcept {
  out[0] = kDigitPairs[2 * pair];
  out[1] = kDigitPairs[2 * pair + 1];
}

// Writes the digits of `value` without leading zeros so that they end just before `last`;
// returns where they begin.
char* WriteDigits(char* last, std::uint32_t value) noexcept {
  char* first = last;
  while (value >= 100) {
    first -= 2;
    WritePair(first, value % 100);
    value /= 100;
  }
  if (value >= 10) {
    first -= 2;
    WritePair(first, value);
  } else {
    *--first = static_cast<char>('0' + value);
  }
  return first;
}

// The value of eight decimal digits at `p`, or nothing when one of the eight bytes is not a
// digit. Works on all eight at once in one 64-bit word, least significant byte first.
bool ReadEightDigits(const char* p, std::uint32_t& value) noexcept {
  if constexpr (std::endian::native != std::endian::little) {
    return false;
  } else {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    // A digit byte has the high half 3, and adding 6 to it keeps that half at 3. A carry out of
    // a byte comes only from a byte that fails the first test.
    constexpr std::uint64_t kHigh = 0xF0 * kOnes;
    constexpr std::uint64_t kThrees = 0x30 * kOnes;
    if ((((word & kHigh) ^ kThrees) | (((word + 6 * kOnes) & kHigh) ^ kThrees)) != 0) {
      return false;
    }
    word -= kThrees;
    word = word * 10 + (word >> 8);  // pairs of digits in every other byte
    word = (((word & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
            (((word >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
           32;
    value = static_cast<std::uint32_t>(word);
    return true;
  }
}

// The digits from `p` up to `end` or a NUL, in base 10; fails on any other character or when
// the value would leave 32 bits. The NUL test sits on the path of a non-digit only.
std::uint32_t ReadDecimal(const char* p, const char* end, std::string_view text) {
  std::uint32_t value = 0;
  // Eight leading digits, from zero, stay far below the guard (at most 99999999).
  if (end - p >= 8 && ReadEightDigits(p, value)) p += 8;
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit >= 10) {
      if (*p == '\0') break;
      ThrowNotAnInteger(text);
    }
    if (value > kDecimalGuard) ThrowNotAnInteger(text);
    value = value * 10 + digit;
  }
  return value;
}

std::uint32_t ReadHexadecimal(const char* p, const char* end, std::string_view text) {
  std::uint32_t value = 0;
  for (; p < end; ++p) {
    const unsigned digit = kHexDigitValues[static_cast<unsigned char>(*p)];
    if (digit == kNotADigit) {
      if (*p == '\0') break;
      ThrowNotAnInteger(text);
    }
    if (value > kHexGuard) ThrowNotAnInteger(text);
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

std::int32_t TextToInteger(std::string_view text) {
  // A NUL ends what is read, as the end of the text does; the message still quotes the whole
  // text. Each step moves only past characters it has read, so none moves past a NUL.
  const char* p = text.data();
  const char* const end = p + text.size();
  const auto at = [end](const char* c) { return c < end ? *c : '\0'; };

  while (at(p) == ' ') ++p;

  // Without a branch: the sign of cell texts varies from one text to the next.
  const char sign = at(p);
  const bool negative = sign == '-';
  p += static_cast<int>(negative) | static_cast<int>(sign == '+');

  bool hex = false;
  if (at(p) == '$' || at(p) == 'x' || at(p) == 'X') {
    hex = true;
    p += 1;
  } else if (at(p) == '0' && (at(p + 1) == 'x' || at(p + 1) == 'X')) {
    hex = true;
    p += 2;
  }

  if (at(p) == '\0') ThrowNotAnInteger(text);  // no digit

  if (hex) {
    // The 32 bits read as two's complement; "-" negates modulo 2^32.
    const std::uint32_t value = ReadHexadecimal(p, end, text);
    return static_cast<std::int32_t>(negative ? 0U - value : value);
  }
  // The negative range reaches one further; negation is (value ^ mask) - mask without a branch.
  const std::uint32_t value = ReadDecimal(p, end, text);
  const auto negative_bit = static_cast<std::uint32_t>(negative);
  if (value > kMaxPositive + negative_bit) ThrowNotAnInteger(text);
  const std::uint32_t mask = 0U - negative_bit;
  return static_cast<std::int32_t>((value ^ mask) - mask);
}

std::string IntegerToText(std::int32_t value) {
  // The magnitude as an unsigned number, so that -2147483648 needs no special case.
  const auto bits = static_cast<std::uint32_t>(value);
  const std::uint32_t magnitude = value < 0 ? 0U - bits : bits;

  // Written from the back, so no length is needed in advance.
  std::array<char, 11> buffer;
  char* const last = buffer.data() + buffer.size();
  char* first = last;
  if (magnitude >= 100000000) {
    // The low eight digits as four independent pairs: shorter chains of divisions than one
    // pair after the other.
    const std::uint32_t low = magnitude % 100000000;
    const std::uint32_t low_high = low / 10000;
    const std::uint32_t low_low = low % 10000;
    WritePair(last - 2, low_low % 100);
    WritePair(last - 4, low_low / 100);
    WritePair(last - 6, low_high % 100);
    WritePair(last - 8, low_high / 100);
    first = WriteDigits(last - 8, magnitude / 100000000);
  } else {
    first = WriteDigits(last, magnitude);
  }
  if (value < 0) *--first = '-';
  return std::string(first, last);
}

}  // namespace core
