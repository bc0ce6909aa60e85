#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Removes its object 2 scaled seconds after its first frame, through a delayed call of `Dest`
// (so it happens even if the object is switched off meanwhile).
class Destroy : public blz::Behaviour {
 public:
  static constexpr double kLifetime = 2;

  void onFirstFrame() override;
  void Dest();
};

}  // namespace game
