#include "framework/qt/memory_headroom.h"

#include <new>

#ifndef _WIN32
#include <sys/mman.h>
#endif

namespace {

// Address space only: the pages are never touched, so they take no memory.
void* Map(std::size_t bytes) noexcept {
#ifndef _WIN32
  void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
#else
  (void)bytes;
  return nullptr;
#endif
}

void Unmap(void* block, std::size_t bytes) noexcept {
#ifndef _WIN32
  if (block) ::munmap(block, bytes);
#else
  (void)block;
  (void)bytes;
#endif
}

}  // namespace

void EnsureMemoryHeadroom(std::size_t bytes) {
#ifndef _WIN32
  void* block = Map(bytes);
  if (!block) throw std::bad_alloc();
  Unmap(block, bytes);
#else
  (void)bytes;
#endif
}

MemoryReserve::MemoryReserve(std::size_t bytes) noexcept : block_(Map(bytes)), bytes_(bytes) {}

MemoryReserve::~MemoryReserve() { Release(); }

void MemoryReserve::Release() noexcept {
  Unmap(block_, bytes_);
  block_ = nullptr;
}
