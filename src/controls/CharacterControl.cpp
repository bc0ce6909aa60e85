#include "controls/CharacterControl.h"

#include <algorithm>

#include "camera/ViewMath.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {
namespace {

// The forward direction on the ground: level, unit length; straight ahead for one that points
// up or down.
glm::vec3 level(glm::vec3 direction, glm::vec3 fallback) {
  direction.y = 0;
  return glm::length(direction) > 1e-4f ? glm::normalize(direction) : fallback;
}

// Lifted this far above the ground it is put on, the walker starts clear of it and settles.
constexpr float kStandClearance = 0.05f;
// How far a walker on the ground reaches down each frame to stay on it (down a kerb or a slope).
constexpr float kGroundSnap = 0.05f;

}  // namespace

void CharacterControl::onEnable() {
  pitch_ = 0;
  fallSpeed_ = 0;
  sinceStep_ = 0;
  steps_ = 0;
  moveInput = lookInput = {0, 0};
  if (head) head->setLocalAngles({0, 0, 0});
}

glm::vec2 CharacterControl::keyboardMove() const {
  const auto* input = engine().findService<blz::Input>();
  if (!input) return {0, 0};
  // The driving keys, as the player has bound them, walk.
  const auto held = [input](blz::ControlAction action) {
    return input->actionHeld(action) ? 1.0f : 0.0f;
  };
  using blz::ControlAction;
  return {held(ControlAction::SteerRight) - held(ControlAction::SteerLeft),
          held(ControlAction::Accelerate) - held(ControlAction::BrakeReverse)};
}

glm::vec2 CharacterControl::padMove() const {
  const auto* input = engine().findService<blz::Input>();
  if (!input) return {0, 0};
  const auto& pads = input->gamepads();
  return {pads.axis(SDL_CONTROLLER_AXIS_LEFTX), -pads.axis(SDL_CONTROLLER_AXIS_LEFTY)};
}

glm::vec2 CharacterControl::mouseLook() const {
  const auto* input = engine().findService<blz::Input>();
  if (!input || !input->pointer().down || input->pointerConsumedByUi()) return {0, 0};
  // Only the mouse looks here; fingers belong to MobileControl's pads.
  if (input->pointer().id != blz::Input::kMousePointer) return {0, 0};
  return glm::vec2(input->pointer().dragDelta.x, -input->pointer().dragDelta.y) * lookSpeed;
}

glm::vec2 CharacterControl::padLook(float dt) const {
  const auto* input = engine().findService<blz::Input>();
  if (!input) return {0, 0};
  const auto& pads = input->gamepads();
  return glm::vec2(pads.axis(SDL_CONTROLLER_AXIS_RIGHTX), -pads.axis(SDL_CONTROLLER_AXIS_RIGHTY)) *
         stickLookSpeed * dt;
}

void CharacterControl::onLateFrame() {
  const float dt = time().delta();
  look(lookInput + mouseLook() + padLook(dt));
  glm::vec2 move = keyboardMove() + padMove() + moveInput;
  if (glm::length(move) > 1) move = glm::normalize(move);
  walk(move, dt);
  moveInput = {0, 0};
  lookInput = {0, 0};
}

void CharacterControl::StepOutOf(blz::SceneObject& view) {
  const glm::vec3 ahead = level(view.forward(), {0, 0, -1});
  glm::vec3 at = view.position() + ahead * stepOutDistance;
  at.y = groundBelow(at) + kStandClearance;
  object().setPosition(at);
  object().setRotation(lookRotation(ahead, blz::kWorldUp));
  pitch_ = 0;
  fallSpeed_ = 0;
  if (head) head->setLocalAngles({0, 0, 0});
}

float CharacterControl::groundBelow(const glm::vec3& from) const {
  auto& world = blz::PhysicsWorld::of(engine());
  for (const blz::RayHit& hit : world.raycastAll(from, {0, -1, 0}))
    if (hit.body.get() != &object()) return hit.point.y;
  return from.y;
}

void CharacterControl::look(glm::vec2 degrees) {
  if (degrees.x != 0) {
    const glm::quat turn = glm::angleAxis(glm::radians(-degrees.x), blz::kWorldUp);
    object().setRotation(turn * object().rotation());
  }
  pitch_ = std::clamp(pitch_ + degrees.y, -maxPitch, maxPitch);
  if (head) head->setLocalAngles({pitch_, 0, 0});
}

void CharacterControl::walk(glm::vec2 move, float dt) {
  if (dt <= 0) return;
  const glm::vec3 flatForward = level(object().forward(), {0, 0, -1});
  const glm::vec3 flatRight = level(object().right(), {1, 0, 0});
  const glm::vec3 horizontal = (flatRight * move.x + flatForward * move.y) * walkSpeed * dt;
  auto* mover = object().component<blz::CharacterMover>();
  if (!mover) {
    object().setPosition(object().position() + horizontal);
    return;
  }
  const bool grounded = mover->onGround();
  fallSpeed_ = grounded ? 0.0f : fallSpeed_ + gravity * dt;
  // Standing, it reaches down past the mover's skin every frame, so it keeps finding the
  // ground under it instead of losing it every other frame.
  const float down = grounded ? std::max(kGroundSnap, 0.5f * dt) : (fallSpeed_ + 0.5f) * dt;
  const glm::vec3 before = object().position();
  mover->move(horizontal + glm::vec3(0, -down, 0));
  // Only the way actually made on the ground counts: pressing against a wall is no walk.
  glm::vec3 made = object().position() - before;
  made.y = 0;
  if (mover->onGround()) countSteps(glm::length(made));
}

void CharacterControl::countSteps(float walked) {
  sinceStep_ += walked;
  if (stride <= 0 || sinceStep_ < stride) return;
  sinceStep_ -= stride;
  ++steps_;
  if (!footsteps) return;
  footsteps->pitch = steps_ % 2 ? 1.0f : 0.9f;
  footsteps->play();
}

}  // namespace game
