#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace game {

// Simple motion of a prop on every physics step: spinning about its own axes, bobbing along
// its up axis between one phase's travel above and below where it started, and pulsing
// between two scales (coins, pickups, markers).
class AnimationScript : public blz::Behaviour {
 public:
  bool isAnimated = true;

  bool isRotating = false;
  glm::vec3 rotationAngle{0, 1, 0};  // degrees per step of rotationSpeed, per axis
  float rotationSpeed = 90;

  bool isFloating = false;
  float floatSpeed = 0.005f;  // metres per physics step
  float floatRate = 1;        // seconds per phase

  bool isScaling = false;
  glm::vec3 startScale{1, 1, 1};
  glm::vec3 endScale{1.2f, 1.2f, 1.2f};
  float scaleSpeed = 2;
  float scaleRate = 1;  // seconds per phase

  void onPhysicsStep() override;

 private:
  void spin(float dt);
  void bob(float dt);
  void pulse(float dt);

  bool goingUp = true;
  float floatTimer = 0;
  bool scalingUp = true;
  float scaleTimer = 0;
};

}  // namespace game
