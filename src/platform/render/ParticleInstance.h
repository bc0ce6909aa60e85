#pragma once

#include <glm/vec4.hpp>

namespace blz {

// What the GPU gets for each drawn particle (the instance attributes of the particle shader).
struct ParticleInstance {
  glm::vec4 centerSize{0};  // world position, diameter
  glm::vec4 color{1};
  glm::vec4 stretch{0};  // world velocity times the system's stretch
};

}  // namespace blz
