#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace blz {

// Level geometry as triangles: `vertices` in the object's local space and three `indices` per
// triangle. On a rigid body it collides as the convex hull of its vertices (Bullet cannot move
// triangle soups). After changing the lists from code, call meshChanged().
class MeshCollider : public Collider {
 public:
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;

  // Replaces the triangles; takes effect at the next physics step.
  void setTriangles(std::vector<glm::vec3> newVertices, std::vector<int> newIndices);
  void meshChanged() {
    ++revision_;
    shapeChanged();
  }
  // Adds the 12 triangles of an axis-aligned box, for blocky level pieces.
  void addBox(const glm::vec3& centre, const glm::vec3& size);

  std::unique_ptr<ColliderShape> createShape(const glm::vec3& scale, bool moving) const override;
  ShapeParams shapeParams() const override {
    return {static_cast<float>(vertices.size()), static_cast<float>(indices.size()),
            static_cast<float>(revision_), 0};
  }

 private:
  int revision_ = 0;
};

}  // namespace blz
