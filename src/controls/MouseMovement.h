#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace game {

// Lets the player drag its object (it needs a collider) with the mouse or a finger, keeping it
// at the depth in front of the main camera that it had when pressed.
class MouseMovement : public blz::Behaviour {
 public:
  void onPointerPress() override;
  void onPointerDrag() override;
  // The pointer's world point at the depth measured at the last press.
  glm::vec3 GetMouseWorldPos() const;

 private:
  glm::vec3 mOffset{0};
  float mZCoord = 0;
};

}  // namespace game
