#pragma once

#include <cstdint>
#include <limits>

namespace blz {

// Adds two counters, stopping at the limits of int instead of wrapping (cash, rewards and coins
// are kept as int and content may push them anywhere).
constexpr int saturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

constexpr int saturatingSubtract(int a, int b) {
  return saturatingAdd(a,
                       b == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -b);
}

}  // namespace blz
