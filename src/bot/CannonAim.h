#pragma once

#include <glm/vec3.hpp>

namespace game {

// Turning the water cannon onto a fire: how far round it still has to go, and which way to
// push the turning control. Angles are yaw in degrees about the world's up axis, positive
// turning left (anticlockwise seen from above), the way a positive yaw angle turns an object.
class CannonAim {
 public:
  // Closer than this the jet is on the fire and the control is let go.
  static constexpr float kOnTargetDegrees = 2;
  // From this close the control is eased off, so the cannon does not swing past.
  static constexpr float kEaseDegrees = 15;

  // The yaw to add to the cannon's so that its forward (flattened) points at `target`.
  static float yawToTarget(const glm::vec3& cannonPosition, const glm::vec3& cannonForward,
                           const glm::vec3& target);
  // The control to apply for a remaining yaw: -1..1, positive turning left, 0 on target.
  static float control(float yawError);
};

}  // namespace game
