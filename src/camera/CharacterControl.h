#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// First-person walking on a character mover: the driving keys (W A S D or the arrows) walk, a mouse
// drag off the UI looks about (the object turns, `head` tilts), and gravity keeps the walker on the
// ground. On phones MobileControl feeds `moveInput` and `lookInput` instead.
class CharacterControl : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> head;
  float walkSpeed = 4;      // metres per second
  float lookSpeed = 0.25f;  // degrees per pixel dragged
  float maxPitch = 80;      // degrees up or down
  float gravity = 9.81f;    // metres per second squared

  // Added to the keys for this frame only: x to the right, y forward, each -1 to 1.
  glm::vec2 moveInput{0};
  // Degrees to turn this frame: x to the right, y up.
  glm::vec2 lookInput{0};

  // Late, so that what MobileControl fed in this frame is used in it.
  void onLateFrame() override;

  float pitch() const { return pitch_; }

 private:
  glm::vec2 keyboardMove() const;
  glm::vec2 mouseLook() const;
  void look(glm::vec2 degrees);
  void walk(glm::vec2 move, float dt);

  float pitch_ = 0;
  float fallSpeed_ = 0;
};

}  // namespace game
