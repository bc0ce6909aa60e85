#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "bot/RoadLink.h"
#include "bot/RoadPoint.h"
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
  // The point of the road centre lines nearest to a world point (ignoring height).
  RoadPoint nearestRoadPoint(const glm::vec3& point) const;
  // Flat length of a link in metres; 0 for a link that names a missing junction.
  float linkLength(int link) const;
  // Whether a link names two existing junctions.
  bool validLink(int link) const;
};

}  // namespace game
