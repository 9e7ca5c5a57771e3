// core::TextToInteger against std::from_chars and strtol, each reading the same corpus.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <string>

#include "bench/registration.h"
#include "bench/text_corpus.h"
#include "core/integer_text.h"

namespace bench {

namespace {

using Parser = std::int32_t (*)(const TextCorpus&, std::size_t);

std::int32_t ByCore(const TextCorpus& corpus, std::size_t i) {
  return core::TextToInteger(corpus.texts[i]);
}

// The baselines reject what they cannot read completely, as a caller of them would have to;
// they get the text already stripped of what they cannot take (see TextCorpus), which only
// makes them faster.
template <int Base>
std::int32_t ByFromChars(const TextCorpus& corpus, std::size_t i) {
  const std::string_view text = corpus.from_chars_texts[i];
  const char* const end = text.data() + text.size();
  // Hexadecimal texts stand for 32 bits; only an unsigned parse takes "FFFFFFFF".
  using Value = std::conditional_t<Base == 16, std::uint32_t, std::int32_t>;
  Value value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value, Base);
  if (error != std::errc{} || stop != end) return 0;
  return static_cast<std::int32_t>(value);
}

template <int Base>
std::int32_t ByStrtol(const TextCorpus& corpus, std::size_t i) {
  char* stop = nullptr;
  const long value = std::strtol(corpus.strtol_texts[i], &stop, Base);
  if (*stop != '\0') return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

template <Parser Parse>
void Reads(benchmark::State& state, const TextCorpus* corpus) {
  const std::size_t count = corpus->texts.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Parse(*corpus, i) != corpus->values[i]) {
      state.SkipWithError(
          ("reads another value from '" + std::string(corpus->texts[i]) + "'").c_str());
      return;
    }
  }
  std::uint32_t sum = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) sum += static_cast<std::uint32_t>(Parse(*corpus, i));
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(corpus->bytes));
}

template <int Base>
void RegisterCorpus(const std::string& name, const TextCorpus* corpus) {
  const std::string group = "TextToInteger/" + name + "/";
  benchmark::RegisterBenchmark((group + "core").c_str(), Reads<ByCore>, corpus);
  benchmark::RegisterBenchmark((group + "from_chars").c_str(), Reads<ByFromChars<Base>>, corpus);
  benchmark::RegisterBenchmark((group + "strtol").c_str(), Reads<ByStrtol<Base>>, corpus);
}

}  // namespace

void RegisterTextToInteger() {
  static const TextCorpus short_decimals = ShortDecimals();
  static const TextCorpus ten_digits = SignedTenDigitDecimals();
  static const TextCorpus hexadecimal = HexadecimalTexts();
  RegisterCorpus<10>("short_decimal", &short_decimals);
  RegisterCorpus<10>("ten_digit_signed", &ten_digits);
  RegisterCorpus<16>("hexadecimal", &hexadecimal);
}

}  // namespace bench
