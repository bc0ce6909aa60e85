#include "platform/physics/GivesWay.h"

#include "platform/core/Contact.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace blz {

void GivesWay::onCollisionEnter(const Contact& contact) {
  const bool knocked = (contact.other && contact.other->tag() == knockedBy) ||
                       (contact.otherBody && contact.otherBody->tag() == knockedBy);
  if (!knocked) return;
  if (RigidBody* body = object().component<RigidBody>()) body->movedByCode = false;
}

}  // namespace blz
