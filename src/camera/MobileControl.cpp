/*
 * Turns touches into a walking stick and a view drag, and adds both to the CharacterControl's
 * inputs, which its late frame uses and clears.
 */
#include "camera/MobileControl.h"

#include "camera/CharacterControl.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace game {

void MobileControl::onFrame() {
  const auto* input = engine().findService<blz::Input>();
  auto* character = object().component<CharacterControl>();
  if (!input || !character) return;
  const float half = static_cast<float>(engine().screen().width) * 0.5f;
  bool stickSeen = false;
  glm::vec2 look{0};
  for (const blz::Pointer& finger : input->touches()) {
    if (!finger.down) continue;
    const bool left = finger.position.x < half;
    // A fresh press on the left takes the stick over from an earlier finger and sets a new origin.
    if (left && (!stickHeld_ || finger.pressed)) {
      stickHeld_ = true;
      stickFinger_ = finger.id;
      stickOrigin_ = finger.position;
    }
    // Matched by id, so a stick finger that slides into the right half keeps walking and does not
    // turn the view.
    if (stickHeld_ && finger.id == stickFinger_) {
      stickSeen = true;
      glm::vec2 offset = (finger.position - stickOrigin_) / stickRadius;
      if (glm::length(offset) > 1) offset = glm::normalize(offset);
      stick_ = {offset.x, -offset.y};  // screen y grows downwards; up on the pad walks forward
    } else if (!left) {
      look += glm::vec2(finger.dragDelta.x, -finger.dragDelta.y) * lookSpeed;
    }
  }
  if (!stickSeen) {
    stickHeld_ = false;
    stick_ = {0, 0};
  }
  character->moveInput += stick_;
  character->lookInput += look;
}

}  // namespace game
