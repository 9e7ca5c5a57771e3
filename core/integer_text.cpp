#include "core/integer_text.h"

#include <array>
#include <charconv>

#include "core/exception.h"

namespace core {

namespace {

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

// The value of `c` as a hexadecimal digit, kNotADigit for a character that is none.
unsigned DigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  return kNotADigit;
}

}  // namespace

std::int32_t TextToInteger(std::string_view text) {
  // A NUL ends what is read, as the end of the text does; the message still quotes the whole
  // text.
  std::string_view rest = text.substr(0, text.find('\0'));
  const auto next_is = [&rest](char c) { return !rest.empty() && rest.front() == c; };

  while (next_is(' ')) rest.remove_prefix(1);

  const bool negative = next_is('-');
  if (negative || next_is('+')) rest.remove_prefix(1);

  unsigned base = 10;
  if (next_is('$') || next_is('x') || next_is('X')) {
    base = 16;
    rest.remove_prefix(1);
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    rest.remove_prefix(2);
  }

  if (rest.empty()) ThrowNotAnInteger(text);

  // Past the guard a further digit could take the value out of 32 unsigned bits.
  const std::uint32_t guard = base == 10 ? 214748364U : 0x0FFFFFFFU;
  std::uint32_t value = 0;
  for (const char c : rest) {
    const unsigned digit = DigitValue(c);
    if (digit >= base || value > guard) ThrowNotAnInteger(text);
    value = value * base + digit;
  }

  // Hexadecimal digits are the 32 bits of a two's-complement number; the negative decimal range
  // reaches one further than the positive one. "-" negates modulo 2^32.
  if (base == 10 && value > (negative ? 2147483648U : 2147483647U)) ThrowNotAnInteger(text);
  return static_cast<std::int32_t>(negative ? 0U - value : value);
}

std::string IntegerToText(std::int32_t value) {
  std::array<char, 11> digits;  // "-2147483648" is the longest
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return std::string(digits.data(), written.ptr);
}

}  // namespace core
