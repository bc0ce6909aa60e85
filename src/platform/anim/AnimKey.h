#pragma once

#include <glm/vec3.hpp>

namespace blz {

// One keyframe of a track: a value (a position, Euler angles in degrees, or a scale) at a time
// in seconds from the start of the clip.
struct AnimKey {
  float time = 0;
  glm::vec3 value{0};
};

}  // namespace blz
