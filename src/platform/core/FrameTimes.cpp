/*
 * Sorts frame times into fixed steps and answers percentiles by walking those steps from the
 * shortest up. The walk compares against the total count, so add must raise the step and the count
 * together.
 */
#include "platform/core/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace blz {

void FrameTimes::add(double milliseconds) {
  milliseconds = std::max(milliseconds, 0.0);
  // 16.75 ms goes to step 167; 250 ms would be step 2500 and is held to the last one, 1999.
  const int step = std::min(static_cast<int>(milliseconds / kStepMs), kSteps - 1);
  ++steps_[static_cast<std::size_t>(step)];
  ++count_;
  worstMs_ = std::max(worstMs_, milliseconds);
}

void FrameTimes::clear() {
  *this = FrameTimes();
}

double FrameTimes::percentileMs(double share) const {
  if (count_ == 0) return 0;
  // The rank of the frame sought, rounded up: half of 5 frames is 2.5, so the third shortest.
  const auto wanted = static_cast<std::uint64_t>(
      std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(count_)));
  std::uint64_t seen = 0;
  for (int step = 0; step < kSteps; ++step) {
    seen += steps_[static_cast<std::size_t>(step)];
    // At least one frame must be seen, or a share of 0 would stop at the first step even when it
    // is empty.
    if (seen < std::max<std::uint64_t>(wanted, 1)) continue;
    // The last step holds every longer frame: the worst is the only exact figure there.
    return step == kSteps - 1 ? worstMs_ : std::min((step + 1) * kStepMs, worstMs_);
  }
  return worstMs_;
}

std::string FrameTimes::json() const {
  char text[200];
  std::snprintf(text, sizeof text,
                "{\"count\": %llu, \"median_ms\": %.1f, \"p90_ms\": %.1f, \"p99_ms\": %.1f, "
                "\"worst_ms\": %.1f}",
                static_cast<unsigned long long>(count_), medianMs(), percentileMs(0.9),
                percentileMs(0.99), worstMs_);
  return text;
}

}  // namespace blz
