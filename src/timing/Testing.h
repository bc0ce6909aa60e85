#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Moves on to the scene at build position 1 two scaled seconds after its first frame.
class Testing : public blz::Behaviour {
 public:
  static constexpr double kWait = 2;

  void onFirstFrame() override;

 private:
  blz::Routine loadLater();
};

}  // namespace game
