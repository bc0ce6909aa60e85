#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace blz {

// A volume that nothing may walk on or through: its outline seen from above (convex, in the
// xz plane) between two heights. A blocker with a walkable top (the inside of a solid platform)
// keeps the ground an agent can step onto at its top.
struct NavBlocker {
  std::vector<glm::vec2> outline;
  float bottom = 0;
  float top = 0;
  bool walkableTop = false;
};

// The world-space input of a navigation mesh build: walkable triangles with their areas, and
// blockers. Triangles wind counter-clockwise seen from their walkable side.
class NavGeometry {
 public:
  // The area of triangles that are solid but never walkable.
  static constexpr int kSolid = -1;

  void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int area);
  // The twelve faces of a box given by its eight corners in the order of boxCorners().
  void addBox(const std::array<glm::vec3, 8>& corners, int area);
  // A blocker with the outline of the corners seen from above, from their lowest to their
  // highest point, or between the heights given.
  void addBlocker(const std::vector<glm::vec3>& corners);
  void addBlocker(const std::vector<glm::vec3>& corners, float bottom, float top,
                  bool walkableTop = false);

  // The corners of an axis-aligned box from its centre and half extents, in addBox order.
  static std::array<glm::vec3, 8> boxCorners(const glm::vec3& center, const glm::vec3& half);

  bool empty() const { return areas_.empty(); }
  const std::vector<float>& vertices() const { return vertices_; }  // x, y, z per vertex
  const std::vector<int>& triangles() const { return triangles_; }  // 3 indices per triangle
  const std::vector<int>& areas() const { return areas_; }          // one per triangle
  const std::vector<NavBlocker>& blockers() const { return blockers_; }
  int triangleCount() const { return static_cast<int>(areas_.size()); }
  // Bounds of the triangles and blockers.
  glm::vec3 boundsMin() const { return min_; }
  glm::vec3 boundsMax() const { return max_; }

  // A digest of everything that shapes the built mesh.
  std::uint64_t hash() const;

 private:
  int addVertex(const glm::vec3& v);
  void grow(const glm::vec3& v);

  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<int> areas_;
  std::vector<NavBlocker> blockers_;
  glm::vec3 min_{0};
  glm::vec3 max_{0};
  bool hasBounds_ = false;
};

}  // namespace blz
