/*
 * Adds up the pointer's turns about the hub between grab and release, then lets update bring the
 * angle back to 0.
 */
#include "platform/vehicle/SteeringWheelDrag.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/Math.h"

namespace blz {

float SteeringWheelDrag::pointerAngle(glm::vec2 at, glm::vec2 centre) {
  const glm::vec2 d = at - centre;
  // Screen y points down, so atan2 grows clockwise as seen.
  return glm::degrees(std::atan2(d.y, d.x));
}

void SteeringWheelDrag::grab(std::int64_t pointer, glm::vec2 at, glm::vec2 centre) {
  pointer_ = pointer;
  lastPointerAngle_ = pointerAngle(at, centre);
}

void SteeringWheelDrag::drag(std::int64_t pointer, glm::vec2 at, glm::vec2 centre) {
  if (pointer_ != pointer) return;
  const glm::vec2 d = at - centre;
  if (d.x * d.x + d.y * d.y < 4) return;  // too near the hub to tell a direction
  const float now = pointerAngle(at, centre);
  // Going from 179 to -179 degrees is a turn of 2, not of -358, hence the wrap.
  angle_ = std::clamp(angle_ + wrapAngle(now - lastPointerAngle_), -maxAngle, maxAngle);
  lastPointerAngle_ = now;
}

void SteeringWheelDrag::update(float seconds) {
  if (grabbed()) return;
  const float back = returnSpeed * seconds;
  // Lands on exactly 0 when the rest is within one step, so it cannot swing past the middle.
  angle_ = std::abs(angle_) <= back ? 0 : angle_ - std::copysign(back, angle_);
}

}  // namespace blz
