/*
 * Draws all values from one engine, so a replay needs the same calls in the same order. Empty
 * ranges return early without drawing.
 */
#include "platform/core/Random.h"

#include <glm/geometric.hpp>

namespace blz {

int Random::intInRange(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both ends, hence the -1.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

float Random::floatInRange(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(engine_);
}

glm::vec3 Random::pointInUnitSphere() {
  // Points are drawn in the enclosing cube and those outside the sphere thrown away, which keeps
  // the spread even but makes the number of draws vary.
  for (;;) {
    glm::vec3 p(floatInRange(-1, 1), floatInRange(-1, 1), floatInRange(-1, 1));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace blz
