#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace blz {

enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };
inline constexpr int kIkGoalCount = 4;

// Where a hand or foot should be, in world space, and how strongly (0: the animated pose,
// 1: exactly at the goal).
struct IkTarget {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  float positionWeight = 0;
  float rotationWeight = 0;
};

}  // namespace blz
