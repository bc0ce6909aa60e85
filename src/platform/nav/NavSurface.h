#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace blz {

class NavGeometry;

enum class NavSurfaceShape { Box, Mesh };

// Marks its object's geometry as ground for the navigation mesh: a box, or a list of triangles,
// placed by the object's transform (scale included). Whatever faces up gently enough to walk on
// becomes mesh of `area`; the rest still blocks (walls, the sides of a box).
class NavSurface : public Behaviour {
 public:
  NavSurfaceShape shape = NavSurfaceShape::Box;
  // Box: full edge lengths and centre, before the object's scale.
  glm::vec3 size{1};
  glm::vec3 center{0};
  // Mesh: local vertices and three indices per triangle, counter-clockwise seen from above.
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
  // Navigation area, 0 to 15.
  int area = 0;

  // Adds the world-space triangles; a bad triangle index is reported as an error.
  void appendTo(NavGeometry& geometry) const;
};

}  // namespace blz
