// core::AddLastOdd against memcpy of a buffer of the same size: both read and write every
// element once, so memcpy's bandwidth is the bound that the adjustment can reach.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <span>
#include <string>

#include "bench/registration.h"
#include "core/add_last_odd.h"

namespace bench {

namespace {

struct Release {
  void operator()(std::int32_t* values) const noexcept { std::free(values); }
};
using Buffer = std::unique_ptr<std::int32_t[], Release>;

// Every buffer starts on a page boundary. This machine's memcpy runs about ten times slower
// when source and target lie 16 bytes apart within a page, and heap blocks land at such
// distances by chance; equal alignment gives the baseline its fast path every time.
Buffer RandomBuffer(std::size_t count) {
  constexpr std::size_t kPage = 4096;
  const std::size_t bytes = (count * sizeof(std::int32_t) + kPage - 1) / kPage * kPage;
  Buffer buffer(static_cast<std::int32_t*>(std::aligned_alloc(kPage, bytes)));
  if (!buffer) throw std::bad_alloc();
  std::mt19937 random(20261222);
  for (std::size_t i = 0; i < count; ++i) buffer[i] = static_cast<std::int32_t>(random());
  return buffer;
}

void SetBandwidth(benchmark::State& state, std::size_t count) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(count * sizeof(std::int32_t)));
}

void Adjusts(benchmark::State& state, std::size_t count) {
  const Buffer buffer = RandomBuffer(count);
  const std::span<std::int32_t> values(buffer.get(), count);
  for (auto _ : state) {
    // One call leaves every element even, and the next would only search. Making the last
    // element odd again keeps both passes at work; the adjusting pass has no branch on the
    // data, so its cost does not depend on how many elements are odd.
    values.back() |= 1;
    core::AddLastOdd(values);
    benchmark::ClobberMemory();
  }
  SetBandwidth(state, count);
}

void Copies(benchmark::State& state, std::size_t count) {
  const Buffer source = RandomBuffer(count);
  const Buffer target = RandomBuffer(count);
  for (auto _ : state) {
    std::memcpy(target.get(), source.get(), count * sizeof(std::int32_t));
    benchmark::DoNotOptimize(target.get());
    benchmark::ClobberMemory();
  }
  SetBandwidth(state, count);
}

std::string SizeName(std::size_t count) {
  return count >= (1U << 20) ? std::to_string(count >> 20) + "Mi"
                             : std::to_string(count >> 10) + "Ki";
}

}  // namespace

void RegisterAddLastOdd() {
  for (std::size_t count = 1U << 10; count <= (std::size_t{1} << 26); count *= 4) {
    const std::string group = "AddLastOdd/" + SizeName(count) + "/";
    benchmark::RegisterBenchmark((group + "core").c_str(), Adjusts, count);
    benchmark::RegisterBenchmark((group + "memcpy").c_str(), Copies, count);
  }
}

}  // namespace bench
