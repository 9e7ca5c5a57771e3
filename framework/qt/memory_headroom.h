// Room in the address space for the steps of the start that fail badly when memory runs out.
// Qt does not stop cleanly there: a thread it cannot start leaves it waiting forever, an
// allocation it does not check crashes it. So each step first makes sure that its room is there.
#pragma once

#include <cstddef>

// Throws std::bad_alloc unless `bytes` more of address space could be had now; takes none.
void EnsureMemoryHeadroom(std::size_t bytes);

// Address space held back from the start and given back to the last resort, so that its box can
// still be shown once memory has run out.
class MemoryReserve {
 public:
  explicit MemoryReserve(std::size_t bytes) noexcept;
  ~MemoryReserve();
  MemoryReserve(const MemoryReserve&) = delete;
  MemoryReserve& operator=(const MemoryReserve&) = delete;

  // Gives the reserve back; safe to call from the last resort, more than once.
  void Release() noexcept;

 private:
  void* block_ = nullptr;
  std::size_t bytes_ = 0;
};
