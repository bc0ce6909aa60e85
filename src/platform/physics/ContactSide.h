#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace blz {

class Collider;
class SceneObject;

// One side of a contact as its callbacks see it.
struct ContactSide {
  Ref<SceneObject> object;  // the collider's own object (its tag is the one to test)
  Ref<SceneObject> body;    // the object of its rigid body or mover; else the same object
  Ref<Collider> collider;
  glm::vec3 velocity{0};  // of the material at the contact point, metres per second
};

}  // namespace blz
