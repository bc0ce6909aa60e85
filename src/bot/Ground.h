#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// The bot plans on the ground: a point seen from above, and the distance between two points
// seen so.
inline glm::vec2 flat(const glm::vec3& v) {
  return {v.x, v.z};
}

inline float flatDistance(const glm::vec3& a, const glm::vec3& b) {
  return glm::length(flat(a) - flat(b));
}

}  // namespace game
