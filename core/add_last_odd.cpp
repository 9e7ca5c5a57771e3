#include "core/add_last_odd.h"

#include <algorithm>

namespace core {

namespace {

// Bit 0 of the two's-complement form: the same as a remainder by 2 that is not zero, for
// negative numbers too.
constexpr bool IsOdd(std::int32_t value) noexcept {
  return (static_cast<std::uint32_t>(value) & 1U) != 0;
}

}  // namespace

void AddLastOdd(std::span<std::int32_t> values) noexcept {
  const auto last_odd = std::find_if(values.rbegin(), values.rend(), IsOdd);
  if (last_odd == values.rend()) return;

  // The addend is fixed before any element changes. The sum is formed in unsigned arithmetic,
  // where wrap-around is defined; the mask keeps even elements as they are without a branch, so
  // the compiler can vectorise the pass.
  const auto addend = static_cast<std::uint32_t>(*last_odd);
  for (std::int32_t& value : values) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint32_t odd_mask = 0U - (bits & 1U);
    value = static_cast<std::int32_t>(bits + (addend & odd_mask));
  }
}

}  // namespace core
