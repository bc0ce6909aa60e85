#pragma once

#include <cstdint>

namespace blz {

// The clocks of one run. Scaled time stands still at time scale 0; unscaled time does not.
// During fixed physics steps `delta()` reads as the step length.
class Time {
 public:
  static constexpr double kPhysicsStep = 0.02;
  static constexpr int kMaxStepsPerFrame = 8;
  static constexpr double kMaxFrameTime = 0.1;
  static constexpr double kFrameTime60 = 1.0 / 60.0;

  float scale() const { return static_cast<float>(scale_); }
  // Takes effect from the next frame's time step; negative values count as 0.
  void setScale(float scale) { scale_ = scale < 0 ? 0 : scale; }

  // Seconds of the current frame (or physics step), scaled.
  float delta() const { return static_cast<float>(inPhysicsStep_ ? kPhysicsStep : delta_); }
  // Seconds of the current frame, unscaled.
  float realDelta() const { return static_cast<float>(realDelta_); }
  // Scaled seconds since the run began.
  double gameClock() const { return gameClock_; }
  // Unscaled seconds since the run began (the sum of unscaled frame times).
  double realClock() const { return realClock_; }
  std::uint64_t frameCount() const { return frameCount_; }
  bool inPhysicsStep() const { return inPhysicsStep_; }

 private:
  friend class Engine;

  // Step 1 of a frame: returns how many physics steps are due.
  int advance(double realSeconds);

  double scale_ = 1;
  double delta_ = 0;
  double realDelta_ = 0;
  double gameClock_ = 0;
  double realClock_ = 0;
  double physicsDebt_ = 0;
  std::uint64_t frameCount_ = 0;
  bool inPhysicsStep_ = false;
};

}  // namespace blz
