#include "core/integer_text.h"

#include <array>

#include "core/exception.h"

namespace core {

namespace {

constexpr std::uint32_t kDecimalGuard = 214748364;   // a further digit could leave 32 bits
constexpr std::uint32_t kHexGuard = 0x0FFFFFFF;      // a further digit would leave 32 bits
constexpr std::uint32_t kMaxPositive = 2147483647;
constexpr std::uint32_t kMaxNegativeMagnitude = 2147483648;

[[noreturn]] void ThrowNotAnInteger(std::string_view text) {
  // The text is inserted as data, never read as a format: a "%" in it stays as it is.
  std::string message;
  message.reserve(text.size() + 32);
  message += '\'';
  message += text;
  message += "' is not a valid integer value";
  throw EConvertError(std::move(message));
}

// Value of a digit in base 16, or 16 for a character that is not one.
constexpr unsigned HexDigitValue(char c) noexcept {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  return 16;
}

}  // namespace

std::int32_t TextToInteger(std::string_view text) {
  // A NUL ends what is read; the message still quotes the whole text.
  const std::string_view read = text.substr(0, text.find('\0'));
  std::size_t pos = 0;
  const auto at = [&](std::size_t i) { return i < read.size() ? read[i] : '\0'; };

  while (at(pos) == ' ') ++pos;

  bool negative = false;
  if (at(pos) == '-') {
    negative = true;
    ++pos;
  } else if (at(pos) == '+') {
    ++pos;
  }

  bool hex = false;
  if (at(pos) == '$' || at(pos) == 'x' || at(pos) == 'X') {
    hex = true;
    pos += 1;
  } else if (at(pos) == '0' && (at(pos + 1) == 'x' || at(pos + 1) == 'X')) {
    hex = true;
    pos += 2;
  }

  if (pos >= read.size()) ThrowNotAnInteger(text);

  const unsigned base = hex ? 16 : 10;
  const std::uint32_t guard = hex ? kHexGuard : kDecimalGuard;
  std::uint32_t value = 0;
  for (; pos < read.size(); ++pos) {
    const unsigned digit = HexDigitValue(read[pos]);
    if (digit >= base || value > guard) ThrowNotAnInteger(text);
    value = value * base + digit;
  }

  if (hex) {
    // The 32 bits read as two's complement; "-" negates modulo 2^32.
    return static_cast<std::int32_t>(negative ? 0U - value : value);
  }
  if (negative) {
    if (value > kMaxNegativeMagnitude) ThrowNotAnInteger(text);
    return static_cast<std::int32_t>(0U - value);
  }
  if (value > kMaxPositive) ThrowNotAnInteger(text);
  return static_cast<std::int32_t>(value);
}

std::string IntegerToText(std::int32_t value) {
  // The magnitude as an unsigned number, so that -2147483648 needs no special case.
  const auto bits = static_cast<std::uint32_t>(value);
  std::uint32_t magnitude = value < 0 ? 0U - bits : bits;

  std::array<char, 11> buffer{};
  auto first = buffer.end();
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--first = '-';
  return std::string(first, buffer.end());
}

}  // namespace core
