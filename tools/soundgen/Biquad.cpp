/*
 * Computes second-order filter coefficients for a cutoff and runs samples through them one at a
 * time. Changing the coefficients leaves the sample history alone, so a sweep carries on without a
 * restart.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

void Biquad::set(FilterType type, double cutoffHz, double q, double sampleRate) {
  // Keeps the cutoff below half the sample rate: at 44100 Hz it stops at 19845 Hz.
  double f = std::clamp(cutoffHz, 10.0, sampleRate * 0.45);
  double w = 2 * std::numbers::pi * f / sampleRate;
  double alpha = std::sin(w) / (2 * std::max(q, 0.05));
  double c = std::cos(w);
  double a0 = 1 + alpha;
  switch (type) {
    case FilterType::LowPass:
      b0_ = (1 - c) / 2;
      b1_ = 1 - c;
      b2_ = (1 - c) / 2;
      break;
    case FilterType::HighPass:
      b0_ = (1 + c) / 2;
      b1_ = -(1 + c);
      b2_ = (1 + c) / 2;
      break;
    case FilterType::BandPass:  // 0 dB peak gain
      b0_ = alpha;
      b1_ = 0;
      b2_ = -alpha;
      break;
  }
  a1_ = -2 * c;
  a2_ = 1 - alpha;
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ /= a0;
  a2_ /= a0;
}

// The older values must be shifted first, or x2_ and y2_ would lose the previous sample.
float Biquad::process(float x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

}  // namespace soundgen
