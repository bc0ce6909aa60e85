/*
 * Builds a Bullet capsule along one axis from the collider's size and the object's world scale.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>

#include "platform/physics/ColliderShape.h"

namespace blz {

std::unique_ptr<ColliderShape> CapsuleCollider::createShape(const glm::vec3& scale,
                                                            bool /*moving*/) const {
  const glm::vec3 s = glm::abs(scale);
  const int axis = static_cast<int>(direction);
  const float along = s[axis];
  // A capsule stays round, so the larger of the two cross scales sets its radius.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float r = std::max(0.001f, std::abs(radius) * across);
  // Bullet's capsule height leaves out the caps: overall height 2 with radius 0.5 gives 1.
  // Anything shorter than its diameter becomes a sphere.
  const float cylinder = std::max(0.0f, std::abs(height) * along - 2 * r);
  std::unique_ptr<btCollisionShape> shape;
  switch (direction) {
    case Axis::X:
      shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      break;
    case Axis::Y:
      shape = std::make_unique<btCapsuleShape>(r, cylinder);
      break;
    case Axis::Z:
      shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      break;
  }
  return std::make_unique<ColliderShape>(std::move(shape));
}

}  // namespace blz
