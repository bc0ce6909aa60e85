#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/ContactSide.h"

namespace blz {

class SceneObject;

enum class ContactPhase { Enter, Stay, Leave };

// Delivers contact callbacks to the behaviours of one side: those on the collider's object and,
// when the collider belongs to a body on another object, those on the body's object. Only
// objects active in the scene hear them; every component there does, enabled or not, so a
// switched-off script still learns what touched it (as level scripts expect). Errors stay
// inside each callback.
class ContactDispatch {
 public:
  // `normal` points from `other` towards `self`.
  static void trigger(ContactPhase phase, const ContactSide& self, const ContactSide& other,
                      const glm::vec3& point, const glm::vec3& normal);
  static void collision(ContactPhase phase, const ContactSide& self, const ContactSide& other,
                        const glm::vec3& point, const glm::vec3& normal);
  static void particleHit(SceneObject& target, SceneObject& emitter);
};

}  // namespace blz
