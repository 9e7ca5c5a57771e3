// The odd-element adjustment: every odd element receives the value of the last odd element.
#pragma once

#include <cstdint>
#include <span>

namespace core {

// Adds the last odd element of `values` to every odd element, itself included, in place and with
// 32-bit wrap-around. A sequence without odd elements is left as it is. Cannot fail.
void AddLastOdd(std::span<std::int32_t> values) noexcept;

}  // namespace core
