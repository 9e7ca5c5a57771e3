// Runs every core benchmark. Results carry the compiler flags of the core library as context.
#include <benchmark/benchmark.h>

#include "bench/registration.h"

int main(int argc, char** argv) {
  benchmark::AddCustomContext("core_flags", ARRAYS_CORE_FLAGS);
  bench::RegisterTextToInteger();
  bench::RegisterIntegerToText();
  bench::RegisterAddLastOdd();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
