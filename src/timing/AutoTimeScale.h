#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Sets the game's time scale once, on its first frame (a scene that must start running even if
// the one before it left the game paused).
class AutoTimeScale : public blz::Behaviour {
 public:
  float TimeScale = 1;

  void onFirstFrame() override;
};

}  // namespace game
