/*
 * Starts the bin's tipping by enabling its animator when the truck tag touches it, after an
 * optional sound.
 */
#include "missions/TiltBin.h"

#include "gameplay/gameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

void TiltBin::onCollisionEnter(const blz::Contact& contact) {
  if (!contact.other || !contact.other->hasTag(kTruckTag)) return;
  const auto* manager = gameManager::instance.get().get();
  // Player is tested on its own so that two unset references don't count as a match.
  if (manager && manager->Player && manager->Player == manager->Yellow_Truck) {
    if (GarbageLoadingSound) GarbageLoadingSound->play();
    blz::Log::info("Sound Playing");
  }
  if (TiltingBin) TiltingBin->setEnabled(true);
}

}  // namespace game
