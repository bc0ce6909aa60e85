#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace blz {

// The world is right-handed with y up; an object looks along its -z axis (its forward) with +x
// on its right, as OpenGL cameras do.
inline constexpr glm::vec3 kWorldUp{0, 1, 0};
inline constexpr glm::vec3 kForward{0, 0, -1};
inline constexpr glm::vec3 kRight{1, 0, 0};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1)
      : r(red), g(green), b(blue), a(alpha) {}
  glm::vec4 vec() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
};

// Euler angles in degrees: a rotation of z (roll), then x (pitch), then y (yaw).
glm::quat quatFromEuler(const glm::vec3& degrees);
// The angles in [0, 360) that give `rotation` back through quatFromEuler.
glm::vec3 eulerFromQuat(const glm::quat& rotation);

// Wraps an angle in degrees into (-180, 180].
float wrapAngle(float degrees);

}  // namespace blz
