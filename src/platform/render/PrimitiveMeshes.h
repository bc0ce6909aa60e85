#pragma once

#include "platform/render/MeshData.h"
#include "platform/render/PrimitiveShape.h"

namespace blz {

// Builds the triangles of each primitive shape (see PrimitiveShape for the sizes).
class PrimitiveMeshes {
 public:
  static MeshData build(PrimitiveShape shape);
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
