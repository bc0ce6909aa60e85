#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

namespace game {

// The touch half of first-person control: a finger on the left half of the screen is a
// walking stick (its offset from where it went down, up to `stickRadius` pixels), a finger on
// the right half drags the view. It feeds the CharacterControl on the same object.
class MobileControl : public blz::Behaviour {
 public:
  float stickRadius = 90;   // pixels for a full step
  float lookSpeed = 0.25f;  // degrees per pixel dragged

  void onFrame() override;

  glm::vec2 stick() const { return stick_; }

 private:
  std::int64_t stickFinger_ = 0;
  bool stickHeld_ = false;
  glm::vec2 stickOrigin_{0};
  glm::vec2 stick_{0};
};

}  // namespace game
