#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Swaps in another object when something solid (not a particle effect) hits this one.
class TyreBrust : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> RigidBodyHeliCopter;
  blz::Ref<blz::SceneObject> FireParticles;

  void onCollisionEnter(const blz::Contact& contact) override;
};

}  // namespace game
