/*
 * On contact with an object tagged "Player", hides it and the driving view, then shows the
 * animated truck.
 */
#include "missions/DumpYardAnimationController.h"

#include "missions/DrivingView.h"
#include "platform/core/SceneObject.h"

namespace game {

void DumpYardAnimationController::onCollisionEnter(const blz::Contact& contact) {
  if (!contact.other || !contact.other->hasTag("Player")) return;
  // Falls back to the touching object where the contact has no body.
  blz::setActive(contact.otherBody ? contact.otherBody : contact.other, false);
  if (Camera) drivingview::show(*Camera, false);
  blz::setActive(AnimatedTruck, true);
}

}  // namespace game
