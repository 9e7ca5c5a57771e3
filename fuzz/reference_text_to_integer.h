// A second, deliberately plain reading of the integer text rules, written apart from the library
// so that the fuzz target can compare the two: piece by piece, with the digits read into 64 bits
// and the limits tested at the end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace reference {

// The value that `text` denotes, or nothing when the text is not a valid integer.
inline std::optional<std::int32_t> TextToInteger(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

  bool negative = false;
  if (text.starts_with('-') || text.starts_with('+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  unsigned base = 10;
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.starts_with(prefix)) {
      base = 16;
      text.remove_prefix(prefix.size());
      break;
    }
  }
  if (text.empty()) return std::nullopt;

  // Past 2^32 every magnitude is equally out of range; the cap keeps long texts within 64 bits.
  constexpr std::uint64_t kCap = std::uint64_t{1} << 40;
  std::uint64_t magnitude = 0;
  for (const char c : text) {
    const std::size_t digit = std::min(std::string_view("0123456789abcdef").find(c),
                                       std::string_view("0123456789ABCDEF").find(c));
    if (digit >= base) return std::nullopt;
    magnitude = std::min(magnitude * base + digit, kCap);
  }

  if (base == 16) {
    if (magnitude > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0U - bits : bits);
  }
  const auto signed_value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (signed_value < std::numeric_limits<std::int32_t>::min() ||
      signed_value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(signed_value);
}

}  // namespace reference
