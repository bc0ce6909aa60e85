#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace blz {

// What the GPU gets for each drawn mesh (the instance attributes of the mesh shader).
struct MeshInstance {
  glm::mat4 model{1};
  glm::vec4 color{1};
  glm::vec4 emission{0};
  glm::vec4 uvTransform{1, 1, 0, 0};  // tiling xy, offset zw
};

}  // namespace blz
