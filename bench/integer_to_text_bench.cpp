// core::IntegerToText against std::to_chars into a std::string, on the same values.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/registration.h"
#include "core/integer_text.h"

namespace bench {

namespace {

using Writer = std::string (*)(std::int32_t);

std::string ByCore(std::int32_t value) { return core::IntegerToText(value); }

std::string ByToChars(std::int32_t value) {
  // Eleven characters hold the longest value, "-2147483648". std::to_chars adds no NUL, so the
  // conversion cannot run out of room and the text ends at result.ptr.
  std::array<char, 11> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::vector<std::int32_t> Values(std::int32_t low, std::int32_t high) {
  // The fixed seed repeats the same values in every run, so runs can be compared.
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::int32_t> value(low, high);
  std::vector<std::int32_t> values(4096);
  for (std::int32_t& v : values) v = value(random);
  return values;
}

// The writer is a template argument, so each case is compiled with its own direct call. A first,
// untimed pass checks every text against std::to_string and adds up the lengths; a wrong text ends
// the case before the timed loop.
template <Writer Write>
void Writes(benchmark::State& state, const std::vector<std::int32_t>* values) {
  std::size_t bytes = 0;
  for (const std::int32_t value : *values) {
    const std::string text = Write(value);
    if (text != std::to_string(value)) {
      state.SkipWithError(("writes '" + text + "' for " + std::to_string(value)).c_str());
      return;
    }
    bytes += text.size();
  }
  std::size_t sum = 0;
  for (auto _ : state) {
    for (const std::int32_t value : *values) {
      std::string text = Write(value);
      // Without this the compiler could drop the building of a text that nobody reads.
      benchmark::DoNotOptimize(text.data());
      sum += text.size();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values->size()));
  // One iteration writes the whole list, so the bytes counted in the first pass are multiplied by
  // the iterations.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void RegisterValues(const std::string& name, const std::vector<std::int32_t>* values) {
  const std::string group = "IntegerToText/" + name + "/";
  benchmark::RegisterBenchmark((group + "core").c_str(), Writes<ByCore>, values);
  benchmark::RegisterBenchmark((group + "to_chars").c_str(), Writes<ByToChars>, values);
}

}  // namespace

void RegisterIntegerToText() {
  // Static, because the registered cases keep pointers to these lists and run after this function
  // has returned.
  static const std::vector<std::int32_t> short_values = Values(-999, 999);
  static const std::vector<std::int32_t> any_values = Values(INT32_MIN, INT32_MAX);
  RegisterValues("short", &short_values);
  RegisterValues("full_range", &any_values);
}

}  // namespace bench
