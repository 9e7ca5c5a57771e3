// Counts the heap allocations of the whole process, for the benchmark binary that links it.
#pragma once

#include <cstdint>

namespace bench {

// How many blocks malloc, calloc and realloc were asked for since the process started. Qt's
// strings and containers allocate with malloc, and operator new ends there too, so this counts
// every heap allocation of C++ and Qt code alike.
std::uint64_t HeapAllocations() noexcept;

}  // namespace bench
