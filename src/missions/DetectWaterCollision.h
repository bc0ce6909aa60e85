#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Marks an object that water may hit; the hit itself does nothing.
class DetectWaterCollision : public blz::Behaviour {
 public:
  void onParticleHit(blz::SceneObject& /*emitter*/) override {}
};

}  // namespace game
