#include "bot/CannonAim.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace game {

float CannonAim::yawToTarget(const glm::vec3& cannonPosition, const glm::vec3& cannonForward,
                             const glm::vec3& target) {
  const glm::vec2 forward(cannonForward.x, cannonForward.z);
  const glm::vec2 toTarget(target.x - cannonPosition.x, target.z - cannonPosition.z);
  if (glm::dot(forward, forward) <= 0 || glm::dot(toTarget, toTarget) <= 0) return 0;
  // In the x-z plane the left of (fx, fz) is (fz, -fx): -z has -x on its left.
  const glm::vec2 left(forward.y, -forward.x);
  return glm::degrees(std::atan2(glm::dot(toTarget, left), glm::dot(toTarget, forward)));
}

float CannonAim::control(float yawError) {
  const float magnitude = std::abs(yawError);
  if (magnitude < kOnTargetDegrees) return 0;
  const float push = std::clamp(magnitude / kEaseDegrees, 0.3f, 1.0f);
  return std::copysign(push, yawError);
}

}  // namespace game
