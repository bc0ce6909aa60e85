#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Counts the water hits on its object. Every seventh hit damages a fire, or on anything else
// asks the incident's fire list to check itself.
class ParticleCollision : public blz::Behaviour {
 public:
  static constexpr int kHitsPerDamage = 7;

  float ConvertedPHB = 0;  // the object's hit points, refreshed every physics step
  int sendDamage = 0;

  void onFirstFrame() override;
  void onPhysicsStep() override;
  void onParticleHit(blz::SceneObject& emitter) override;

 private:
  void refreshHitPoints();

  int count = 0;
};

}  // namespace game
