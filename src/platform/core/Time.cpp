#include "platform/core/Time.h"

#include <algorithm>

namespace blz {

int Time::advance(double realSeconds) {
  ++frameCount_;
  realDelta_ = std::clamp(realSeconds, 0.0, kMaxFrameTime);
  delta_ = realDelta_ * scale_;
  gameClock_ += delta_;
  realClock_ += realDelta_;

  // A small tolerance keeps 0.02 s steps on exact frames despite rounding of 1/60 s.
  constexpr double kTolerance = 1e-9;
  physicsDebt_ += delta_;
  int steps = 0;
  while (physicsDebt_ + kTolerance >= kPhysicsStep && steps < kMaxStepsPerFrame) {
    physicsDebt_ -= kPhysicsStep;
    ++steps;
  }
  // A stall never turns into a spiral: time beyond the cap is dropped.
  if (steps == kMaxStepsPerFrame) physicsDebt_ = std::min(physicsDebt_, kPhysicsStep);
  return steps;
}

}  // namespace blz
