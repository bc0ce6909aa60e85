#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyRamp.h"

namespace blz {

class Input;
class SceneObject;

// Turns its object (the water cannon) about the vertical axis from a touch pad: every frame
//   yaw += axis * sensitivity * frame time,  yaw clamped to [minimumAngle, maximumAngle],
// and the object's local rotation becomes that yaw alone (no pitch or roll). Disabled, it
// leaves the object where it is.
//
// The axis runs -1..1 and is positive towards the left, the way a positive yaw turns: a finger
// or the mouse dragged across the touch pad (a UI area) to the left, Q on the keyboard, the
// gamepad's right stick pushed left; E and the other way turn it right. A bot may set the axis
// itself. Angles in degrees; the yaw starts from the object's own rotation.
//
// Keys and stick are shaped for aiming between fires a few degrees apart: a tap of Q or E
// nudges the cannon, a hold turns it faster and faster; a small push of the stick aims finely
// and a full push still turns at full speed.
class TouchRotation : public Behaviour {
 public:
  float sensitivity = 60;  // degrees per second at full axis
  float minimumAngle = -45;
  float maximumAngle = 45;
  Ref<SceneObject> touchPad;
  // A drag this fast across the pad (screen pixels per second) is full axis.
  float dragSpeedForFullAxis = 600;
  // Q and E: a tap turns at 0.3 of full axis, a hold rises to full axis over a second.
  KeyRamp keys{0.3f, 1, 1};
  // The stick's response, a blend of straight (0) and cubic (1).
  float stickExpo = 0.6f;

  float yaw() const { return yaw_; }
  // The axis of the last frame.
  float axis() const { return axis_; }
  // The bot's hand on the control; it replaces the player's until cleared.
  void setBotAxis(float axis) { botAxis_ = axis; }
  void clearBotAxis() { botAxis_.reset(); }

  void onCreate() override;
  void onFrame() override;
  void onDisable() override;

 private:
  float readAxis(float seconds);
  float keyAxis(const Input& input, float seconds);
  float stickAxis(const Input& input) const;
  float dragAxis(float seconds);

  float yaw_ = 0;
  float axis_ = 0;
  std::optional<float> botAxis_;
  std::optional<std::int64_t> dragging_;
  glm::vec2 lastDrag_{0};
};

}  // namespace blz
