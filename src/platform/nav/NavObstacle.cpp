/*
 * Adds the obstacle's box, under its object's world transform, to the navigation input twice: as
 * solid faces and as a blocker that clears the ground inside.
 */
#include "platform/nav/NavObstacle.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/nav/NavGeometry.h"

namespace blz {

void NavObstacle::appendTo(NavGeometry& geometry) const {
  const glm::mat4 world = object().worldMatrix();
  auto corners = NavGeometry::boxCorners(center, size * 0.5f);
  for (auto& c : corners) c = glm::vec3(world * glm::vec4(c, 1));
  geometry.addBox(corners, NavGeometry::kSolid);
  geometry.addBlocker(std::vector<glm::vec3>(corners.begin(), corners.end()));
}

}  // namespace blz
