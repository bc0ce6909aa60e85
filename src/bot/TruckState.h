#pragma once

#include <glm/vec3.hpp>

namespace game {

// What the bot reads off the truck each frame, as a driver would from the road and the
// speedometer.
struct TruckState {
  glm::vec3 position{0};
  glm::vec3 forward{0, 0, -1};  // unit length, world space
  float speed = 0;              // metres per second along `forward`; negative in reverse
  bool upright = true;          // false when the truck lies on its side or roof
};

}  // namespace game
