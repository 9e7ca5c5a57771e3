// An allocator for LD_PRELOAD that fails on command: the process under test calls
// FailAllocationsFrom(k, mode) and from its k-th allocation on (k counted from 0) every allocation
// fails (mode 1), or only that one (mode 2), until AllocateNormally(). AllocationsCounted() tells
// how many were asked for since FailAllocationsFrom. Given FAILING_ALLOCATOR_ON_SIGNAL="k mode",
// a process that knows nothing of it starts failing so on SIGUSR1, as an outside driver asks just
// before it clicks. Everything else goes to the C library's own allocator.
#include <malloc.h>
#include <signal.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

enum Mode : int { kOff = 0, kFromThenOn = 1, kOnlyThat = 2 };

std::atomic<int> mode{kOff};
std::atomic<long> remaining{0};  // allocations still to succeed before the failing one
std::atomic<long> counted{0};    // allocations since the last command

bool Fails() {
  counted.fetch_add(1, std::memory_order_relaxed);
  const int current = mode.load(std::memory_order_relaxed);
  if (current == kOff) return false;
  if (remaining.fetch_sub(1, std::memory_order_relaxed) > 0) return false;
  if (current == kOnlyThat) mode.store(kOff, std::memory_order_relaxed);
  errno = ENOMEM;
  return true;
}

long on_signal_first = 0;
int on_signal_mode = kOff;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void FailAllocationsFrom(long first, int how);

namespace {

void OnFailSignal(int /*signal*/) { FailAllocationsFrom(on_signal_first, on_signal_mode); }

// Reads FAILING_ALLOCATOR_ON_SIGNAL as the library is loaded, before the program allocates.
__attribute__((constructor)) void ArmOnSignal() {
  const char* asked = std::getenv("FAILING_ALLOCATOR_ON_SIGNAL");
  if (!asked || std::sscanf(asked, "%ld %d", &on_signal_first, &on_signal_mode) != 2) return;
  struct sigaction action {};
  action.sa_handler = OnFailSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR1, &action, nullptr);
}

}  // namespace

__attribute__((visibility("default"))) void FailAllocationsFrom(long first, int how) {
  counted.store(0);
  remaining.store(first);
  mode.store(how);
}

__attribute__((visibility("default"))) void AllocateNormally() { mode.store(kOff); }

__attribute__((visibility("default"))) long AllocationsCounted() { return counted.load(); }

void* malloc(std::size_t size) { return Fails() ? nullptr : __libc_malloc(size); }
void* calloc(std::size_t count, std::size_t size) {
  return Fails() ? nullptr : __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  return Fails() ? nullptr : __libc_realloc(block, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  return Fails() ? nullptr : __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
  void* const allocated = memalign(alignment, size);
  if (!allocated) return ENOMEM;
  *block = allocated;
  return 0;
}
void* valloc(std::size_t size) { return memalign(4096, size); }
void* pvalloc(std::size_t size) { return memalign(4096, (size + 4095) & ~std::size_t{4095}); }

}  // extern "C"
