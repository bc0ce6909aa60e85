#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace blz {

class SceneObject;
class Behaviour;

// What a contact callback learns about the other side. `other` is the object that carries the
// other collider (its tag is the one to test); `otherBody` is the object of the rigid body that
// collider belongs to, which may be a parent of `other`.
struct Contact {
  Ref<SceneObject> other;
  Ref<SceneObject> otherBody;
  Ref<Behaviour> otherCollider;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  glm::vec3 relativeVelocity{0};
};

}  // namespace blz
