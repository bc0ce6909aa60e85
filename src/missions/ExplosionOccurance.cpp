/*
 * When an object tagged "Explosion" hits this one, silences the skid sound held by
 * StartMissionScript, plays the hit sound and switches on the explosion and fire objects.
 */
#include "missions/ExplosionOccurance.h"

#include "missions/StartMissionScript.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

void ExplosionOccurance::onCollisionEnter(const blz::Contact& contact) {
  if (!contact.other || !contact.other->hasTag("Explosion")) return;
  StartMissionScript::instance->CarSkidSound->stop();
  HitSound->play();
  blz::Log::info("Sound is Playing");
  ExplosionParticles->setActive(true);
  FireParticle->setActive(true);
}

}  // namespace game
