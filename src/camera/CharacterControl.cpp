/*
 * Merges keys, mouse drag and the moveInput and lookInput fields into one look and one walk per
 * frame. Looking comes first, so the walk follows the new facing. Both fields are zeroed
 * afterwards, so a feeder must add its share again every frame.
 */
#include "camera/CharacterControl.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterMover.h"

namespace game {

glm::vec2 CharacterControl::keyboardMove() const {
  const auto* input = engine().findService<blz::Input>();
  if (!input) return {0, 0};
  // The driving keys, as the player has bound them, walk.
  const auto held = [input](blz::ControlAction action) {
    return input->actionHeld(action) ? 1.0f : 0.0f;
  };
  using blz::ControlAction;
  // Opposite keys held together cancel to 0.
  return {held(ControlAction::SteerRight) - held(ControlAction::SteerLeft),
          held(ControlAction::Accelerate) - held(ControlAction::BrakeReverse)};
}

glm::vec2 CharacterControl::mouseLook() const {
  const auto* input = engine().findService<blz::Input>();
  if (!input || !input->pointer().down || input->pointerConsumedByUi()) return {0, 0};
  // Only the mouse looks here; fingers belong to MobileControl's pads.
  if (input->pointer().id != blz::Input::kMousePointer) return {0, 0};
  // Screen y grows downwards, hence the minus: dragging up 40 pixels at 0.25 gives 10 degrees
  // upwards.
  return glm::vec2(input->pointer().dragDelta.x, -input->pointer().dragDelta.y) * lookSpeed;
}

void CharacterControl::onLateFrame() {
  const float dt = time().delta();
  look(lookInput + mouseLook());
  glm::vec2 move = keyboardMove() + moveInput;
  // Keeps diagonals from being faster: two keys give (1, 1), length 1.41, cut to about (0.71,
  // 0.71). Shorter input keeps its length, so a half-pushed stick walks slowly.
  if (glm::length(move) > 1) move = glm::normalize(move);
  walk(move, dt);
  moveInput = {0, 0};
  lookInput = {0, 0};
}

void CharacterControl::look(glm::vec2 degrees) {
  if (degrees.x != 0) {
    const glm::quat turn = glm::angleAxis(glm::radians(-degrees.x), blz::kWorldUp);
    object().setRotation(turn * object().rotation());
  }
  // The tilt is kept as a running angle and goes to the head alone, so the body stays level.
  pitch_ = std::clamp(pitch_ + degrees.y, -maxPitch, maxPitch);
  if (head) head->setLocalEulerAngles({pitch_, 0, 0});
}

void CharacterControl::walk(glm::vec2 move, float dt) {
  if (dt <= 0) return;
  glm::vec3 flatForward = object().forward();
  // Flattened and rescaled so that a tilted object still walks horizontally at full speed.
  flatForward.y = 0;
  if (glm::length(flatForward) > 1e-4f) flatForward = glm::normalize(flatForward);
  glm::vec3 flatRight = object().right();
  flatRight.y = 0;
  if (glm::length(flatRight) > 1e-4f) flatRight = glm::normalize(flatRight);
  const glm::vec3 horizontal = (flatRight * move.x + flatForward * move.y) * walkSpeed * dt;
  auto* mover = object().component<blz::CharacterMover>();
  if (!mover) {
    object().setPosition(object().position() + horizontal);
    return;
  }
  // Fall speed grows only while off the ground. The extra 0.5 below still presses a grounded
  // walker down.
  fallSpeed_ = mover->isGrounded() ? 0.0f : fallSpeed_ + gravity * dt;
  mover->move(horizontal + glm::vec3(0, -(fallSpeed_ + 0.5f) * dt, 0));
}

}  // namespace game
