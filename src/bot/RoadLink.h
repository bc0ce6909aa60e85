#pragma once

namespace game {

// A drivable stretch of road between two junctions of the road network, by their indices.
struct RoadLink {
  int from = 0;
  int to = 0;
};

}  // namespace game
