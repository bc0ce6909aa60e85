#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace blz {

class NavGeometry;

// A box that nothing walks on or through (a building, a parked bus): the mesh is cut away
// under and inside it, so a closed obstacle leaves no walkable island within, and agents keep
// their radius away from its sides. Placed by the object's transform.
class NavObstacle : public Behaviour {
 public:
  // Full edge lengths and centre, before the object's scale.
  glm::vec3 size{1};
  glm::vec3 center{0};

  void appendTo(NavGeometry& geometry) const;
};

}  // namespace blz
