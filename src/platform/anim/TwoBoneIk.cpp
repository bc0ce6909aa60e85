#include "platform/anim/TwoBoneIk.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace blz {
namespace {

constexpr float kTiny = 1e-5f;

// The shortest rotation that turns direction `from` into direction `to`.
glm::quat turnBetween(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
  const float d = glm::dot(a, b);
  if (d < -1 + kTiny) {
    glm::vec3 axis = glm::cross(a, kRight);
    if (glm::length(axis) < kTiny) axis = glm::cross(a, kWorldUp);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 c = glm::cross(a, b);
  return glm::normalize(glm::quat(1 + d, c.x, c.y, c.z));
}

void aim(SceneObject& joint, const glm::vec3& from, const glm::vec3& to) {
  if (glm::length(from) < kTiny || glm::length(to) < kTiny) return;
  joint.setRotation(turnBetween(from, to) * joint.rotation());
}

// The direction, across the line to the goal, in which the middle joint bends.
glm::vec3 bendDirection(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                        const glm::vec3& toGoal) {
  glm::vec3 side = (b - a) - glm::dot(b - a, toGoal) * toGoal;
  if (glm::length(side) > kTiny) return glm::normalize(side);
  // A straight limb: bend along its own plane if it has one, else any way across.
  glm::vec3 normal = glm::cross(c - a, b - a);
  if (glm::length(normal) < kTiny) normal = glm::cross(toGoal, kRight);
  if (glm::length(normal) < kTiny) normal = glm::cross(toGoal, kWorldUp);
  return glm::normalize(glm::cross(glm::normalize(normal), toGoal));
}

}  // namespace

void solveTwoBoneIk(SceneObject& upper, SceneObject& lower, SceneObject& end,
                    const IkTarget& target) {
  if (target.positionWeight > 0) {
    const glm::vec3 a = upper.position(), b = lower.position(), c = end.position();
    const glm::vec3 goal = glm::mix(c, target.position, std::min(target.positionWeight, 1.0f));
    const float upperLength = glm::distance(a, b), lowerLength = glm::distance(b, c);
    const glm::vec3 offset = goal - a;
    if (upperLength > kTiny && lowerLength > kTiny && glm::length(offset) > kTiny) {
      const glm::vec3 toGoal = glm::normalize(offset);
      const float reach =
          std::clamp(glm::length(offset), std::abs(upperLength - lowerLength) + kTiny,
                     upperLength + lowerLength - kTiny);
      // Law of cosines: the angle at the upper joint between the goal line and the upper bone.
      const float cosAngle =
          std::clamp((upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                         (2 * upperLength * reach),
                     -1.0f, 1.0f);
      const glm::vec3 bend = bendDirection(a, b, c, toGoal);
      const glm::vec3 elbow =
          a + upperLength * (cosAngle * toGoal + std::sqrt(1 - cosAngle * cosAngle) * bend);
      aim(upper, b - a, elbow - a);
      const glm::vec3 movedElbow = lower.position();
      aim(lower, end.position() - movedElbow, a + reach * toGoal - movedElbow);
    }
  }
  if (target.rotationWeight > 0)
    end.setRotation(
        glm::slerp(end.rotation(), target.rotation, std::min(target.rotationWeight, 1.0f)));
}

}  // namespace blz
