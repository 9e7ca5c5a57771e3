/*
 * Generates number texts from a fixed seed, together with the values they stand for. Each
 * generator draws its numbers into a list of entries, and Assemble() packs these into one block
 * and cuts the views for the parsers out of it. The views and pointers refer to the corpus's own
 * storage, so those in a copy would still point into the original.
 */
#include "bench/text_corpus.h"

#include <array>
#include <cstdio>
#include <random>

namespace bench {

namespace {

constexpr std::size_t kTexts = 4096;
constexpr unsigned kSeed = 20261222;

// One text of a corpus: the whole text, its value, and where each baseline's part starts.
struct Entry {
  std::string text;
  std::int32_t value;
  std::size_t from_chars_start;
  std::size_t strtol_start;
};

TextCorpus Assemble(const std::vector<Entry>& entries, int base) {
  TextCorpus corpus;
  corpus.base = base;
  std::vector<std::size_t> offsets;
  for (const Entry& entry : entries) {
    // Offsets are noted instead of pointers, since appending may move the block.
    offsets.push_back(corpus.storage.size());
    corpus.storage += entry.text;
    corpus.storage += '\0';
    corpus.bytes += entry.text.size();
  }
  // Views are taken only once the block no longer grows.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view text(corpus.storage.data() + offsets[i], entries[i].text.size());
    corpus.texts.push_back(text);
    corpus.from_chars_texts.push_back(text.substr(entries[i].from_chars_start));
    corpus.strtol_texts.push_back(text.data() + entries[i].strtol_start);
    corpus.values.push_back(entries[i].value);
  }
  return corpus;
}

}  // namespace

TextCorpus ShortDecimals() {
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<std::int32_t> value(-999, 999);
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < kTexts; ++i) {
    const std::int32_t v = value(random);
    // Both baselines read a leading "-" themselves, so their parts start at 0.
    entries.push_back({std::to_string(v), v, 0, 0});
  }
  return Assemble(entries, 10);
}

TextCorpus SignedTenDigitDecimals() {
  std::mt19937 random(kSeed);
  // The lower bound ensures ten digits. The upper one is the largest 32-bit value, so the negation
  // below cannot overflow.
  std::uniform_int_distribution<std::int32_t> magnitude(1000000000, 2147483647);
  std::uniform_int_distribution<int> blanks(0, 3);
  std::uniform_int_distribution<int> sign(0, 2);  // none, "+", "-"
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < kTexts; ++i) {
    const std::int32_t m = magnitude(random);
    const int s = sign(random);
    const auto leading = static_cast<std::size_t>(blanks(random));
    std::string text(leading, ' ');
    if (s == 1) text += '+';
    if (s == 2) text += '-';
    text += std::to_string(m);
    // std::from_chars takes a "-" but no "+" and no blanks: with two blanks its part starts at 3
    // for "+" and at 2 for "-".
    const std::size_t from_chars_start = leading + (s == 1 ? 1 : 0);
    entries.push_back({text, s == 2 ? -m : m, from_chars_start, 0});
  }
  return Assemble(entries, 10);
}

TextCorpus HexadecimalTexts() {
  constexpr std::array<const char*, 5> kPrefixes = {"$", "x", "X", "0x", "0X"};
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::uniform_int_distribution<int> digits(1, 8);
  std::uniform_int_distribution<std::size_t> prefix(0, kPrefixes.size() - 1);
  std::uniform_int_distribution<int> lower(0, 1);
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < kTexts; ++i) {
    const int count = digits(random);
    // Keeps as many random hexadecimal digits as are wanted: a count of 3 shifts by 20 and leaves
    // 12 bits. The count is at least 1, so the shift stays below 32.
    const std::uint32_t value = bits(random) >> (4 * (8 - count));
    std::array<char, 9> hex{};
    // Padding with zeros gives the text exactly `count` digits even when the value is small; the
    // ninth character is for the NUL.
    std::snprintf(hex.data(), hex.size(), lower(random) != 0 ? "%0*x" : "%0*X", count, value);
    const std::string head = kPrefixes[prefix(random)];
    entries.push_back(
        {head + hex.data(), static_cast<std::int32_t>(value), head.size(), head.size()});
  }
  return Assemble(entries, 16);
}

}  // namespace bench
