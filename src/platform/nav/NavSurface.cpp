#include "platform/nav/NavSurface.h"

#include <glm/matrix.hpp>

#include "platform/core/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavGeometry.h"

namespace blz {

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
