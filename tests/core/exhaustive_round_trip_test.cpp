// Every one of the 2^32 values is written as its decimal form and read back, spread over all
// processors. Far slower than the other tests, so it carries a label of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/integer_text.h"

namespace {

constexpr std::uint64_t kChunkSize = std::uint64_t{1} << 20;
constexpr std::uint64_t kChunkCount = (std::uint64_t{1} << 32) / kChunkSize;

struct ChunkResult {
  std::uint64_t failures = 0;
  std::int32_t first_failing = 0;
};

// Checks the values whose 32 bits lie in the chunk: each text must equal std::to_chars' and
// read back as the value itself.
ChunkResult CheckChunk(std::uint64_t chunk) {
  ChunkResult result;
  for (std::uint64_t bits = chunk * kChunkSize; bits < (chunk + 1) * kChunkSize; ++bits) {
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    const std::string text = core::IntegerToText(value);

    std::array<char, 16> reference{};
    const char* end =
        std::to_chars(reference.data(), reference.data() + reference.size(), value).ptr;
    const std::string_view expected(reference.data(),
                                    static_cast<std::size_t>(end - reference.data()));

    if (text != expected || core::TextToInteger(text) != value) {
      if (result.failures++ == 0) result.first_failing = value;
    }
  }
  return result;
}

TEST(ExhaustiveRoundTrip, EveryValueIsWrittenInDecimalAndReadBack) {
  // Workers take chunks from a shared counter, so a busy processor slows only its own worker.
  std::vector<ChunkResult> results(kChunkCount);
  std::atomic<std::uint64_t> next_chunk{0};
  const auto work = [&] {
    for (std::uint64_t chunk = next_chunk++; chunk < kChunkCount; chunk = next_chunk++) {
      results[chunk] = CheckChunk(chunk);
    }
  };
  {  // the workers join at the end of this scope
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
      workers.emplace_back(work);
    }
  }

  // The report names the first failure in the order of the 32 bits, the same on every run.
  ChunkResult total;
  for (const ChunkResult& result : results) {
    if (total.failures == 0) total.first_failing = result.first_failing;
    total.failures += result.failures;
  }
  EXPECT_EQ(total.failures, 0U) << "first failing value: " << total.first_failing;
}

}  // namespace
