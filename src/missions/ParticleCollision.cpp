/*
 * Passes every seventh water hit on to DamageManager for a "Fire" object, or to
 * LevelComplete::CheckNull() for others, while ConvertedPHB mirrors the object's current HP.
 */
#include "missions/ParticleCollision.h"

#include "enemies/DamageManager.h"
#include "missions/LevelComplete.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

void ParticleCollision::onFirstFrame() {
  refreshHitPoints();
}

void ParticleCollision::onPhysicsStep() {
  refreshHitPoints();
}

void ParticleCollision::refreshHitPoints() {
  if (auto* hitPoints = object().component<DamageManager>()) ConvertedPHB = hitPoints->HP;
}

void ParticleCollision::onParticleHit(blz::SceneObject& /*emitter*/) {
  // The count is raised before the test and never reset, so hits 7, 14 and 21 get through.
  if (++count % kHitsPerDamage != 0) return;
  if (object().hasTag("Fire")) {
    if (auto* hitPoints = object().component<DamageManager>()) hitPoints->ApplyDamage(sendDamage);
    blz::Log::info("Damage PS");
  } else {
    if (LevelComplete::instance) LevelComplete::instance->CheckNull();
    blz::Log::info("Damage PS.........");
  }
}

}  // namespace game
