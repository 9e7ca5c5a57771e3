// Corpora of cell texts for the text-to-integer benchmarks, with the part of each text that a
// standard-library parser can take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct TextCorpus {
  // All texts, each followed by a NUL, in one block: the C parsers need the terminator and the
  // texts lie together in memory as cell texts would.
  std::string storage;
  // The whole texts, as the program's own conversion takes them.
  std::vector<std::string_view> texts;
  // What std::from_chars can parse: the text without leading blanks, without a "+" sign and,
  // for hexadecimal texts, without the prefix.
  std::vector<std::string_view> from_chars_texts;
  // What strtol can parse: the whole decimal text (it skips blanks and takes "+" itself), or
  // the hexadecimal digits behind the prefix ("$" and "x" are unknown to it).
  std::vector<const char*> strtol_texts;
  // The value of every text, for checking that each parser reads the same numbers.
  std::vector<std::int32_t> values;
  int base = 10;
  std::size_t bytes = 0;  // length of all whole texts
};

// Decimal texts of -999 to 999, as typed into a cell.
TextCorpus ShortDecimals();
// Ten-digit decimals with zero to three leading blanks and no sign, "+" or "-".
TextCorpus SignedTenDigitDecimals();
// One to eight hexadecimal digits in either case behind any of the five prefixes.
TextCorpus HexadecimalTexts();

}  // namespace bench
