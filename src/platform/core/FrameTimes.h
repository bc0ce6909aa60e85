#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace blz {

// How long frames take to make, kept as a histogram of 0.1 ms steps up to 200 ms (longer ones in
// the last step, the worst kept exactly), so any number of frames costs the same memory and the
// percentiles are good to a tenth of a millisecond. F3 shows it; --frame-stats writes it.
class FrameTimes {
 public:
  static constexpr double kStepMs = 0.1;
  static constexpr int kSteps = 2000;

  void add(double milliseconds);
  void clear();

  std::uint64_t count() const { return count_; }
  double worstMs() const { return worstMs_; }
  // The time under which `share` (0..1) of the frames took, to the step's upper end.
  double percentileMs(double share) const;
  double medianMs() const { return percentileMs(0.5); }

  // {"count": N, "median_ms": ..., "p90_ms": ..., "p99_ms": ..., "worst_ms": ...}
  std::string json() const;

 private:
  std::array<std::uint32_t, kSteps> steps_{};
  std::uint64_t count_ = 0;
  double worstMs_ = 0;
};

}  // namespace blz
