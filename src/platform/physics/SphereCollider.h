#pragma once

#include "platform/physics/Collider.h"

namespace blz {

// A sphere of `radius` metres, scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  // Writes `radius`; queries see it at once, the world from the next physics step.
  void setRadius(float r) {
    radius = r;
    shapeChanged();
  }

  std::unique_ptr<ColliderShape> createShape(const glm::vec3& scale, bool moving) const override;
  ShapeParams shapeParams() const override { return {radius, 0, 0, 0}; }
};

}  // namespace blz
