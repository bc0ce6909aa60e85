#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "bot/RoadLink.h"
#include "platform/core/Behaviour.h"

namespace game {

// The city's roads as a graph for the autoplay bot: junction centres and the straight road
// stretches between them. The scene places one on the city object; it does nothing by itself.
class RoadNetwork : public blz::Behaviour {
 public:
  std::vector<glm::vec3> junctions;
  std::vector<RoadLink> links;
  // Half the carriageway width in metres.
  float halfWidth = 6;

  // Indices of the junctions linked to `junction`.
  std::vector<int> neighbours(int junction) const;
  // The junction nearest to a world point (ignoring height); -1 when there are none.
  int nearestJunction(const glm::vec3& point) const;
  // Junction indices from the one nearest `from` to the one nearest `to`, shortest first
  // (Dijkstra over link lengths); empty when they are not connected.
  std::vector<int> route(const glm::vec3& from, const glm::vec3& to) const;
};

}  // namespace game
