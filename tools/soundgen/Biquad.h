#pragma once

namespace soundgen {

enum class FilterType { LowPass, HighPass, BandPass };

// A second-order filter (the Audio EQ Cookbook's biquads); coefficients can change between
// samples for sweeps.
class Biquad {
 public:
  void set(FilterType type, double cutoffHz, double q, double sampleRate);
  float process(float x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
