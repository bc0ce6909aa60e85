#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
class SoundSource;
}  // namespace blz

namespace game {

// An incident object that bursts into an explosion and fire when something tagged
// "Explosion" crashes into it.
class ExplosionOccurance : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> ExplosionParticles;
  blz::Ref<blz::SceneObject> FireParticle;
  blz::Ref<blz::SoundSource> HitSound;

  void onCollisionEnter(const blz::Contact& contact) override;
};

}  // namespace game
