/*
 * Turns the radius and the object's scale into a Bullet sphere shape.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>

#include "platform/physics/ColliderShape.h"

namespace blz {

std::unique_ptr<ColliderShape> SphereCollider::createShape(const glm::vec3& scale,
                                                           bool /*moving*/) const {
  const glm::vec3 s = glm::abs(scale);
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1,-3,2) gives 1.5, and
  // radius 0 gives 0.001.
  const float r = std::max(0.001f, std::abs(radius) * std::max({s.x, s.y, s.z}));
  return std::make_unique<ColliderShape>(std::make_unique<btSphereShape>(r));
}

}  // namespace blz
