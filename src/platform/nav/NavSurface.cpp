#include "platform/nav/NavSurface.h"

#include <algorithm>
#include <array>
#include <vector>

#include <glm/matrix.hpp>

#include "platform/core/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavGeometry.h"

namespace blz {

namespace {

// The inside of a solid box is no place to walk, though its top may be: below the lowest of its
// four highest corners nothing inside its outline is walkable.
void addInterior(NavGeometry& geometry, const std::array<glm::vec3, 8>& corners) {
  std::array<float, 8> heights;
  for (int i = 0; i < 8; ++i) heights[i] = corners[i].y;
  std::sort(heights.begin(), heights.end());
  geometry.addBlocker(std::vector<glm::vec3>(corners.begin(), corners.end()), heights[0],
                      heights[4], /*walkableTop=*/true);
}

}  // namespace

void NavSurface::appendTo(NavGeometry& geometry) const {
  const glm::mat4 world = object().worldMatrix();
  auto place = [&world](const glm::vec3& local) { return glm::vec3(world * glm::vec4(local, 1)); };
  if (shape == NavSurfaceShape::Box) {
    auto corners = NavGeometry::boxCorners(center, size * 0.5f);
    for (auto& c : corners) c = place(c);
    // A mirroring scale turns the faces inside out; swapping two corners turns them back.
    if (glm::determinant(glm::mat3(world)) < 0) {
      for (int i = 0; i < 8; i += 2) std::swap(corners[i], corners[i + 1]);
    }
    geometry.addBox(corners, area);
    addInterior(geometry, corners);
    return;
  }
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    for (std::size_t k = 0; k < 3; ++k)
      if (triangles[t + k] < 0 || static_cast<std::size_t>(triangles[t + k]) >= vertices.size())
        throw FieldError("triangle index " + std::to_string(triangles[t + k]) + " is outside the " +
                         std::to_string(vertices.size()) + " vertices");
    const glm::vec3 a = place(vertices[triangles[t]]);
    const glm::vec3 b = place(vertices[triangles[t + 1]]);
    const glm::vec3 c = place(vertices[triangles[t + 2]]);
    if (mirrored)
      geometry.addTriangle(a, c, b, area);
    else
      geometry.addTriangle(a, b, c, area);
  }
}

}  // namespace blz
