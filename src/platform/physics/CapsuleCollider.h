#pragma once

#include "platform/physics/Collider.h"

namespace blz {

// A capsule `height` metres tall overall (the caps included) along one local axis.
class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };
  float radius = 0.5f;
  float height = 2;
  Axis direction = Axis::Y;

  std::unique_ptr<ColliderShape> createShape(const glm::vec3& scale, bool moving) const override;
  ShapeParams shapeParams() const override {
    return {radius, height, static_cast<float>(direction), 0};
  }
};

}  // namespace blz
