/*
 * Converts between Euler degrees and quaternions, and brings angles into a fixed range.
 * eulerFromQuat reads the matrix terms of the very product quatFromEuler builds, so the order of
 * rotations must change in both or in neither.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace blz {

glm::quat quatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat yaw = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat pitch = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat roll = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return yaw * pitch * roll;
}

namespace {
float positiveDegrees(float radians) {
  float d = glm::degrees(radians);
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative angle such as -0.0001 becomes 359.9999 above; it is snapped to 0 to avoid
  // showing nearly a full turn.
  if (d >= 359.9995f) d = 0;
  return d;
}
}  // namespace

glm::vec3 eulerFromQuat(const glm::quat& q) {
  // The rotation matrix of yaw * pitch * roll, read back in the same order.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the term just past 1, where asin gives NaN.
  const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::abs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, yaw and roll turn about the same axis and only their
    // combination is known, so yaw takes it all.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0;
  }
  return {positiveDegrees(pitch), positiveDegrees(yaw), positiveDegrees(roll)};
}

float wrapAngle(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  // 270 becomes -90, and -180 becomes 180.
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace blz
