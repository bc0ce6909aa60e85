#include "camera/ViewMath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace game {

glm::quat lookRotation(const glm::vec3& direction, const glm::vec3& up) {
  const float length = glm::length(direction);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 d = direction / length;
  // Straight up or down: any side will do, so take the world's forward as the up hint.
  const glm::vec3 hint = std::abs(glm::dot(d, glm::normalize(up))) > 0.9999f ? blz::kForward : up;
  return glm::quatLookAtRH(d, hint);
}

float lerpAngle(float from, float to, float t) {
  return from + blz::wrapAngle(to - from) * std::clamp(t, 0.0f, 1.0f);
}

float headingOf(const glm::quat& rotation) {
  const glm::vec3 f = rotation * blz::kForward;
  return glm::degrees(std::atan2(-f.x, -f.z));
}

}  // namespace game
