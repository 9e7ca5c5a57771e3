// When an error box's text is too long for a label, and how the scrolling view that shows it
// instead breaks it into lines; the same on every platform. Texts are UTF-16, as both platforms'
// controls hold them.
#pragma once

#include <cstddef>
#include <string>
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

// `text` with a line break in every run of more than `line_characters` characters without one:
// after the run's last blank within that many characters, or where there is none, after that
// many, never between the two halves of a surrogate pair. Every character of `text` is kept.
// Made as a `Shown`, a string of the platform's that takes a Char with +=, so that a text of many
// megabytes is copied once.
template <class Shown, class Char>
requires(sizeof(Char) == 2) Shown
    WithShortLines(std::basic_string_view<Char> text, std::size_t line_characters) {
  Shown shown;
  shown.reserve(static_cast<decltype(shown.size())>(text.size() + text.size() / line_characters));
  std::size_t start = 0;  // of the line being made
  while (text.size() - start > line_characters) {
    const std::basic_string_view<Char> ahead = text.substr(start, line_characters + 1);
    std::size_t end = ahead.find(Char{'\n'});
    if (end != std::basic_string_view<Char>::npos) {
      end += 1;  // the line keeps its own break
    } else {
      end = line_characters;
      while (end > 0 && !IsBlank(static_cast<char16_t>(ahead[end - 1]))) --end;
      if (end == 0) {
        end = line_characters;
        const auto next = static_cast<char16_t>(ahead[end]);
        if (next >= 0xDC00 && next <= 0xDFFF) --end;  // the pair stays on one line
      }
    }
    for (const Char character : ahead.substr(0, end)) shown += character;
    if (ahead[end - 1] != Char{'\n'}) shown += Char{'\n'};
    start += end;
  }
  for (const Char character : text.substr(start)) shown += character;
  return shown;
}

}  // namespace long_text
