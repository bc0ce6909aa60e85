#pragma once

#include "platform/render/MeshData.h"
#include "platform/render/PrimitiveShape.h"

namespace blz {

// Builds the triangles of each primitive shape (see PrimitiveShape for the sizes).
class PrimitiveMeshes {
 public:
  // Round shapes come in kDetailLevels levels of detail, 0 the finest, for drawing small far
  // ones with fewer triangles; flat and boxy shapes look the same at every level.
  static constexpr int kDetailLevels = 3;
  static MeshData build(PrimitiveShape shape, int detail = 0);
  static bool hasDetailLevels(PrimitiveShape shape) {
    return shape == PrimitiveShape::Sphere || shape == PrimitiveShape::Cylinder ||
           shape == PrimitiveShape::Capsule;
  }
  // The box the shape fills at scale 1, along x, y and z (flat shapes are 0 thick).
  static glm::vec3 extent(PrimitiveShape shape);
  // Plane and Quad are flat and drawn from both sides.
  static bool isFlat(PrimitiveShape shape) {
    return shape == PrimitiveShape::Plane || shape == PrimitiveShape::Quad;
  }

 private:
  static MeshData box();
  static MeshData sphere(int rings, int segments);
  static MeshData cylinder(int segments);
  static MeshData capsule(int rings, int segments);
  static MeshData plane();
  static MeshData quad();
};

}  // namespace blz
