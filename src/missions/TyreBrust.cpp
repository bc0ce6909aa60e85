/*
 * Switches off whatever solid object hits this one and activates RigidBodyHeliCopter; contacts
 * without an object, or with a ParticleSystem, change nothing.
 */
#include "missions/TyreBrust.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void TyreBrust::onCollisionEnter(const blz::Contact& contact) {
  if (!contact.other || contact.other->component<blz::ParticleSystem>()) return;
  blz::Log::info("Collision Happens");
  contact.other->setActive(false);
  RigidBodyHeliCopter->setActive(true);
}

}  // namespace game
