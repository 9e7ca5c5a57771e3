// The process's malloc, calloc and realloc, replaced for this binary only: each counts one
// allocation and hands the request to the C library's own allocator, which frees the blocks.
#include "bench/find/heap_count.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

std::atomic<std::uint64_t> allocations{0};

void Count() noexcept { allocations.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  Count();
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  Count();
  return __libc_realloc(block, size);
}

}  // extern "C"

namespace bench {

std::uint64_t HeapAllocations() noexcept { return allocations.load(std::memory_order_relaxed); }

}  // namespace bench
