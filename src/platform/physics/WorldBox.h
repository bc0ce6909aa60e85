#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace blz {

// An axis-aligned box in world space, metres.
struct WorldBox {
  glm::vec3 low{0};
  glm::vec3 high{0};

  // The smallest box holding both points.
  static WorldBox around(const glm::vec3& a, const glm::vec3& b) {
    return {glm::min(a, b), glm::max(a, b)};
  }
  WorldBox including(const WorldBox& other) const {
    return {glm::min(low, other.low), glm::max(high, other.high)};
  }
  WorldBox grownBy(float metres) const { return {low - metres, high + metres}; }
  // Touching counts.
  bool overlaps(const WorldBox& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
           other.low.y <= high.y && low.z <= other.high.z && other.low.z <= high.z;
  }
};

}  // namespace blz
