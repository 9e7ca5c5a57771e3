// When an error box's text is too long for a label (or a message box), and the size of the
// scrolling view that shows it instead; the same on every platform. Texts are UTF-16, as both
// platforms' controls hold them.
#pragma once

#include <cstddef>
#include <string_view>

namespace long_text {

// Beyond these a text no longer fits a label on a small screen.
inline constexpr std::size_t kLabelCharacters = 2000;
inline constexpr std::size_t kLabelLines = 20;
// The width of the label and the size of the view, in average characters and in lines.
inline constexpr int kTextColumns = 72;
inline constexpr int kViewLines = 16;

// Unicode's separators and the control characters that break or space text (Qt's isSpace).
constexpr bool IsBlank(char16_t character) {
  return (character >= 0x09 && character <= 0x0D) || character == 0x20 || character == 0x85 ||
         character == 0xA0 || character == 0x1680 || (character >= 0x2000 && character <= 0x200A) ||
         character == 0x2028 || character == 0x2029 || character == 0x202F || character == 0x205F ||
         character == 0x3000;
}

// Whether a label can lay the text out: not too long, and no run of characters without a blank
// wider than the label, which a label cannot break.
template <class Char>
requires(sizeof(Char) == 2) bool FitsALabel(std::basic_string_view<Char> text) {
  if (text.size() > kLabelCharacters) return false;
  std::size_t lines = 0;
  int run = 0;
  for (const Char character : text) {
    if (character == Char{'\n'}) ++lines;
    run = IsBlank(static_cast<char16_t>(character)) ? 0 : run + 1;
    if (run > kTextColumns) return false;
  }
  return lines <= kLabelLines;
}

}  // namespace long_text
