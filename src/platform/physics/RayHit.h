#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace blz {

class Collider;
class SceneObject;

// What a ray cast met.
struct RayHit {
  Ref<SceneObject> object;  // the collider's own object
  Ref<SceneObject> body;    // its rigid body's (or mover's) object; else the same object
  Ref<Collider> collider;
  glm::vec3 point{0};
  glm::vec3 normal{0};  // of the surface hit, pointing back at the ray
  float distance = 0;   // from the ray's origin, metres
};

}  // namespace blz
