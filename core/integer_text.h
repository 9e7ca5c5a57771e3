// Conversions between a grid cell's text and a 32-bit signed integer, by fixed rules that do not
// depend on the user's regional settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The value that `text` denotes: leading spaces, an optional sign, then a decimal number or a
// hexadecimal one behind "$", "x", "X", "0x" or "0X", up to the end of the text or a NUL
// character. Throws EConvertError "'<text>' is not a valid integer value" for any other text.
std::int32_t TextToInteger(std::string_view text);

// The decimal form of `value`: digits without leading zeros, "-" in front of a negative value.
std::string IntegerToText(std::int32_t value);

}  // namespace core
