/*
 * On contact with a "Player" object, switches off the touched body and the camera and shows the
 * animated truck in their place.
 */
#include "missions/DumpYardAnimationController.h"

#include "platform/core/SceneObject.h"

namespace game {

void DumpYardAnimationController::onCollisionEnter(const blz::Contact& contact) {
  if (!contact.other || !contact.other->hasTag("Player")) return;
  blz::setActive(contact.otherBody ? contact.otherBody : contact.other, false);
  blz::setActive(Camera, false);
  blz::setActive(AnimatedTruck, true);
}

}  // namespace game
