#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

namespace blz {

// The on-screen steering wheel: a finger that goes down on it turns it by following the pointer
// round its centre; let go, it springs back. Angles in degrees, clockwise on screen positive.
class SteeringWheelDrag {
 public:
  float maxAngle = 180;     // turn for full lock
  float returnSpeed = 400;  // degrees per second back to the middle once released

  // Grabs with a pointer that went down on the wheel.
  void grab(std::int64_t pointer, glm::vec2 at, glm::vec2 centre);
  // Follows the grabbing pointer; a pointer that is not the grabbing one is ignored.
  void drag(std::int64_t pointer, glm::vec2 at, glm::vec2 centre);
  void release() { pointer_.reset(); }
  // Springs back while released.
  void update(float seconds);

  bool grabbed() const { return pointer_.has_value(); }
  std::optional<std::int64_t> pointer() const { return pointer_; }
  float angle() const { return angle_; }
  // -1 .. 1.
  float steer() const { return maxAngle > 0 ? angle_ / maxAngle : 0; }

 private:
  static float pointerAngle(glm::vec2 at, glm::vec2 centre);

  std::optional<std::int64_t> pointer_;
  float lastPointerAngle_ = 0;
  float angle_ = 0;
};

}  // namespace blz
