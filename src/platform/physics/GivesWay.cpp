/*
 * Switches the RigidBody on its object between moved by code and simulated. The first collision
 * with a matching tag, on the other collider's object or its body's, releases it and starts a
 * count that onFrame finishes by deactivating the object.
 */
#include "platform/physics/GivesWay.h"

#include "platform/core/Contact.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"

namespace blz {

void GivesWay::onEnable() {
  knocked_ = false;
  sinceKnocked_ = 0;
  if (RigidBody* body = object().component<RigidBody>()) body->movedByCode = true;
}

void GivesWay::onCollisionEnter(const Contact& contact) {
  const bool knocked = (contact.other && contact.other->tag() == knockedBy) ||
                       (contact.otherBody && contact.otherBody->tag() == knockedBy);
  // Later hits are ignored, so they do not restart the countdown.
  if (!knocked || knocked_) return;
  knocked_ = true;
  if (RigidBody* body = object().component<RigidBody>()) body->movedByCode = false;
}

void GivesWay::onFrame() {
  if (!knocked_) return;
  sinceKnocked_ += time().delta();
  if (sinceKnocked_ >= clearedAfter) object().setActive(false);
}

}  // namespace blz
