/*
 * Probes or holds address space through private anonymous mappings: the probe unmaps its block at
 * once, while a reserve keeps its own until released or destroyed.
 */
#include "framework/qt/memory_headroom.h"

#include <new>

#include <sys/mman.h>

namespace {

// Address space only: the pages are never touched, so they take no memory.
void* Map(std::size_t bytes) noexcept {
  void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

void Unmap(void* block, std::size_t bytes) noexcept {
  if (block) ::munmap(block, bytes);
}

}  // namespace

void EnsureMemoryHeadroom(std::size_t bytes) {
  void* block = Map(bytes);
  if (!block) throw std::bad_alloc();
  Unmap(block, bytes);
}

MemoryReserve::MemoryReserve(std::size_t bytes) noexcept : block_(Map(bytes)), bytes_(bytes) {}

MemoryReserve::~MemoryReserve() { Release(); }

void MemoryReserve::Release() noexcept {
  Unmap(block_, bytes_);
  // Cleared so that a second call, such as the destructor's after an early release, unmaps
  // nothing.
  block_ = nullptr;
}
