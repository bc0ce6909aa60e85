#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
struct Pointer;
}  // namespace blz

namespace game {

// The on-screen half of first-person control, for fingers and the mouse alike: a press on
// `stickPad` takes the walking stick, whose ring (`stickBase`) comes to where the press went
// down and whose knob (`stickKnob`) follows it, a full step at `stickRadius` reference pixels
// from the ring's centre; a press on `lookPad` drags the view. A press that lands on a button
// above the pads is the button's. Without pads, a finger on the left half of the screen is the
// stick and one on the right half drags the view. It feeds the CharacterControl on the same
// object.
class MobileControl : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> stickPad;
  blz::Ref<blz::SceneObject> stickBase;
  blz::Ref<blz::SceneObject> stickKnob;
  blz::Ref<blz::SceneObject> lookPad;
  float stickRadius = 90;   // reference pixels for a full step
  float lookSpeed = 0.25f;  // degrees per pixel dragged

  void onFrame() override;
  void onDisable() override;

  // x to the right, y forward, each -1 to 1.
  glm::vec2 stick() const { return stick_; }

 private:
  enum class Role { None, Stick, Look };
  Role roleOfPress(const blz::Pointer& pointer) const;
  void takeStick(const blz::Pointer& pointer);
  void moveStick(glm::vec2 at);
  void releaseStick();

  std::optional<std::int64_t> stickPointer_;
  std::optional<std::int64_t> lookPointer_;
  glm::vec2 stickOrigin_{0};  // screen pixels
  float canvasScale_ = 1;     // screen pixels per reference pixel, at the press
  glm::vec2 ringRest_{0};     // the ring's own place on the pad, reference pixels
  glm::vec2 stick_{0};
};

}  // namespace game
