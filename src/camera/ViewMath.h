#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

// The rotation that makes an object look along `direction` (its -z) with `up` above it; the
// identity for a zero direction.
glm::quat lookRotation(const glm::vec3& direction, const glm::vec3& up);
// From `from` towards `to` by `t` (clamped to [0, 1]) along the shorter arc, in degrees.
float lerpAngle(float from, float to, float t);
// The heading of a rotation: its turn about the vertical axis, in degrees.
float headingOf(const glm::quat& rotation);

}  // namespace game
