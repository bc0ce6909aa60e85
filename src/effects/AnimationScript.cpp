/*
 * Spins, floats and pulses an object on the physics step, each motion with its own switch under
 * isAnimated; floating and pulsing also keep their own timers.
 */
#include "effects/AnimationScript.h"

#include <algorithm>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

void AnimationScript::onPhysicsStep() {
  if (!isAnimated) return;
  const float dt = time().delta();
  if (isRotating) spin(dt);
  if (isFloating) bob(dt);
  if (isScaling) pulse(dt);
}

void AnimationScript::spin(float dt) {
  const glm::quat turn = blz::quatFromEuler(rotationAngle * rotationSpeed * dt);
  // Multiplied on the right, so the turn is about the object's own axes.
  object().setLocalRotation(object().localRotation() * turn);
}

void AnimationScript::bob(float dt) {
  floatTimer += dt;
  blz::SceneObject& o = object();
  o.setPosition(o.position() + o.up() * floatSpeed);
  if (floatTimer < floatRate) return;
  // Up, down, down, up: the second half-swing of each direction carries it past the start.
  if (goingUp) {
    goingUp = false;
    floatTimer = 0;
    floatSpeed = -floatSpeed;
  } else {
    goingUp = true;
    floatTimer = 0;
  }
}

void AnimationScript::pulse(float dt) {
  scaleTimer += dt;
  const glm::vec3 goal = scalingUp ? endScale : startScale;
  const float t = std::clamp(scaleSpeed * dt, 0.0f, 1.0f);
  // Mixing from the current scale eases towards the goal; the direction flips when scaleRate
  // seconds are up, whether or not the goal was reached.
  object().setScaleInParent(glm::mix(object().scaleInParent(), goal, t));
  if (scaleTimer < scaleRate) return;
  scaleTimer = 0;
  scalingUp = !scalingUp;
}

}  // namespace game
