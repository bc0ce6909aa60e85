#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "bot/TruckState.h"

namespace game {

// The way a player reads off the screen: the marks of the route line painted on the road, in
// their order, then the parking zone. Nothing of the road network behind it is known.
class SeenWay {
 public:
  // Marks this close behind the truck count as passed.
  static constexpr float kPassedMetres = 2;

  // From the truck along the marks still ahead of it to `destination`. The mark nearest to the
  // truck is where it joins the line (after a reset or a wrong turn too), the one after it
  // when that one lies behind. Without marks: straight at the destination, as the arrow says.
  static std::vector<glm::vec3> from(const TruckState& truck, const std::vector<glm::vec3>& marks,
                                     const glm::vec3& destination);
};

}  // namespace game
