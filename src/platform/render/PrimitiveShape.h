#pragma once

namespace blz {

// The meshes the engine builds itself, all centred on the origin at size 1; the object's scale
// sizes them:
//   Box: a 1x1x1 cube.  Sphere: diameter 1.  Cylinder: diameter 1, height 1, along y.
//   Capsule: diameter 1, height 2 (caps included), along y.  Plane: 1x1 on the x-z floor,
//   facing +y.  Quad: 1x1 in the x-y plane, facing +z (towards a camera looking along -z).
enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane, Quad };
inline constexpr int kPrimitiveShapeCount = 6;

}  // namespace blz
