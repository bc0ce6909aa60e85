#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>

#include "platform/physics/ColliderShape.h"

namespace blz {

std::unique_ptr<ColliderShape> BoxCollider::createShape(const glm::vec3& scale,
                                                        bool /*moving*/) const {
  const glm::vec3 half = glm::abs(size * scale) * 0.5f;
  auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  // Thin boxes (walls, floors) keep their full size: Bullet's margin must fit inside them.
  box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
  return std::make_unique<ColliderShape>(std::move(box));
}

}  // namespace blz
