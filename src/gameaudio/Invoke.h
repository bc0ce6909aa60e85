#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Plays its object's sound 5 s after its first frame and every 15 s after that.
class Invoke : public blz::Behaviour {
 public:
  static constexpr double kFirstDelay = 5;
  static constexpr double kPeriod = 15;

  void onFirstFrame() override;
  // The repeating call's target.
  void PlaySound();
};

}  // namespace game
