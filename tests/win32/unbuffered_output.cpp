// Linked into every Windows test program. Under Wine its output goes into a file, which the C
// runtime buffers: a program that faulted would lose its buffered lines, and the runner
// (cmake/wine-test-run.sh.in) takes a program that wrote nothing for one that Wine never started.
#include <cstdio>

namespace {

[[maybe_unused]] const bool kOutputUnbuffered = [] {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  return true;
}();

}  // namespace
