#pragma once

#include <glm/vec3.hpp>

namespace game {

// A point on the centre line of one road link, as the nearest to some place in the city.
struct RoadPoint {
  int link = -1;       // index into RoadNetwork::links; -1 when the network has none
  float along = 0;     // 0 at the link's `from` junction, 1 at its `to` junction
  glm::vec3 point{0};  // on the centre line, at the junctions' height
  float offRoad = 0;   // flat distance from the place to `point`, metres
};

}  // namespace game
