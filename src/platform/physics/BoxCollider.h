#pragma once

#include "platform/physics/Collider.h"

namespace blz {

// A box of `size` metres (full edge lengths, before the object's scale).
class BoxCollider : public Collider {
 public:
  glm::vec3 size{1};

  std::unique_ptr<ColliderShape> createShape(const glm::vec3& scale, bool moving) const override;
  ShapeParams shapeParams() const override { return {size.x, size.y, size.z, 0}; }
};

}  // namespace blz
