#pragma once

#include <unordered_set>
#include <vector>

#include <glm/vec3.hpp>

#include "bot/RoadNetwork.h"

namespace game {

// Plans the truck's way through the city: from where it stands onto the nearest road, along
// the road centre lines through the junctions, to the road point nearest the destination and
// then to the destination itself. Shortest by length, where starting off against the truck's
// heading costs as much as a stretch of road (it means turning the truck round).
class RoutePlanner {
 public:
  // Metres of road that turning the truck round is worth.
  static constexpr float kTurnAroundCost = 40;

  explicit RoutePlanner(const RoadNetwork& roads);

  // A link the truck must not drive along (a fail zone or a barrier across it). When the
  // truck stands on a closed link, the way is blocked ahead of it and it may only leave the
  // link the way it came.
  void closeLink(int link) { closed_.insert(link); }
  bool isClosed(int link) const { return closed_.count(link) != 0; }
  // Closes every link whose carriageway reaches within `radius` of a point (a fail zone on
  // the road); the number closed.
  int closeLinksNear(const glm::vec3& point, float radius);

  // World points, the first on the road beside `from`, the last `to`; consecutive points
  // closer than half a metre are merged. Empty when the network has no links or no open way.
  std::vector<glm::vec3> plan(const glm::vec3& from, const glm::vec3& heading,
                              const glm::vec3& to) const;

 private:
  struct Edge {
    int link;
    int to;
  };
  struct Search;

  bool againstHeading(const RoadPoint& start, const glm::vec3& heading, bool towardsTo) const;
  float startCost(const RoadPoint& start, const glm::vec3& heading, bool towardsTo) const;
  Search search(const RoadPoint& start, const glm::vec3& heading) const;

  const RoadNetwork& roads_;
  std::vector<std::vector<Edge>> adjacent_;
  std::unordered_set<int> closed_;
};

}  // namespace game
