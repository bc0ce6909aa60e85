#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Math.h"

namespace blz {

// One live particle of a ParticleSystem. Positions and velocities are in world space, or relative
// to the emitter when the system simulates in local space.
struct Particle {
  glm::vec3 position{0};
  glm::vec3 previousPosition{0};  // before the last simulation step (for swept hit tests)
  glm::vec3 velocity{0};
  float age = 0;        // seconds since emission
  float lifetime = 1;   // seconds
  float size = 1;       // current diameter, world units
  float sizeScale = 1;  // this particle's share of the system's size (size variation)
  Color color;          // current colour
};

}  // namespace blz
