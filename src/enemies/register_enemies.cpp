#include "enemies/DamageManager.h"
#include "enemies/EnemiesTypes.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void registerEnemiesTypes() {
  blz::TypeRegistry::global()
      .component<DamageManager>("DamageManager")
      .field("HitSound", &DamageManager::HitSound)
      .field("Effect", &DamageManager::Effect)
      .field("HP", &DamageManager::HP)
      .field("PS", &DamageManager::PS)
      .op("ApplyDamage", &DamageManager::ApplyDamage)
      .op("Dead", &DamageManager::Dead)
      .op("OnParticleStop", &DamageManager::OnParticleStop);
}

}  // namespace game
