#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
class SoundSource;
}  // namespace blz

namespace game {

// First-person walking on a character mover: the driving keys (W A S D or the arrows) and a
// gamepad's left stick walk, a mouse drag off the UI or the right stick looks about (the object
// turns, `head` tilts, never past `maxPitch`), and gravity keeps the walker on the ground. On
// phones MobileControl feeds `moveInput` and `lookInput` as well. Each `stride` walked on the
// ground plays `footsteps`, a little lower for every other foot.
class CharacterControl : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> head;
  blz::Ref<blz::SoundSource> footsteps;
  float stride = 0.8f;         // metres walked from one footstep to the next
  float walkSpeed = 4;         // metres per second
  float lookSpeed = 0.25f;     // degrees per pixel dragged
  float stickLookSpeed = 120;  // degrees per second at a full right stick
  float maxPitch = 80;         // degrees up or down
  float gravity = 9.81f;       // metres per second squared
  float stepOutDistance = 6;   // metres ahead of the view StepOutOf starts from

  // Added to the keys for this frame only: x to the right, y forward, each -1 to 1.
  glm::vec2 moveInput{0};
  // Degrees to turn this frame: x to the right, y up.
  glm::vec2 lookInput{0};

  void onEnable() override;
  // Late, so that what MobileControl fed in this frame is used in it.
  void onLateFrame() override;

  // Stands the walker on the ground `stepOutDistance` ahead of `view` (a camera the player was
  // looking through), facing the way it faces, eyes level.
  void StepOutOf(blz::SceneObject& view);

  float pitch() const { return pitch_; }
  // Footsteps taken since the walker last came into the scene.
  int steps() const { return steps_; }

 private:
  glm::vec2 keyboardMove() const;
  glm::vec2 padMove() const;
  glm::vec2 mouseLook() const;
  glm::vec2 padLook(float dt) const;
  void look(glm::vec2 degrees);
  void walk(glm::vec2 move, float dt);
  float groundBelow(const glm::vec3& from) const;
  void countSteps(float walked);

  float pitch_ = 0;
  float fallSpeed_ = 0;
  float sinceStep_ = 0;  // metres walked since the last footstep
  int steps_ = 0;
};

}  // namespace game
