#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace blz {

class Light;

// Which of the scene's point lights and spots a camera's shaders sum: the spots first (they
// are aimed where the player drives), then those whose reach comes closest to the camera; those
// marked `onlyWhenDark` only where the sun is dark. Directional lights are never among them.
struct LocalLights {
  static std::vector<const Light*> choose(const std::vector<Light*>& lights,
                                          const glm::vec3& viewPosition, bool dark,
                                          std::size_t most);
};

}  // namespace blz
