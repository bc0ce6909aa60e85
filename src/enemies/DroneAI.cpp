/*
 * Moves a character mover every frame along a smoothed direction. A countdown loses the frame time
 * and, once it is spent or the drone collides, decide draws a new target, wait and state. steer
 * then bends moveDirection_ towards the target, or zeroes it when hovering, before Speed scales
 * the move.
 */
#include "enemies/DroneAI.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterMover.h"

namespace game {

void DroneAI::onFirstFrame() {
  characterController = object().component<blz::CharacterMover>();
}

// The box's edges are lifted by a few whole metres, as the flight plan has always done.
void DroneAI::decide() {
  blz::Random& random = engine().random();
  // The integer's upper bound is exclusive: a Y range of 30 to 100 plus 1, 2 or 3 gives heights
  // from 31 to 103.
  targetPosition = {random.floatInRange(minPositionX, maxPostionX) + random.intInRange(2, 5),
                    random.floatInRange(minPositionY, maxPostionY) + random.intInRange(1, 4),
                    random.floatInRange(minPositionZ, maxPositionZ) + random.intInRange(2, 5)};
  timethink = random.floatInRange(AiDelayMin, AiDelayMax);
  state = random.intInRange(0, 2);
}

void DroneAI::onFrame() {
  const float seconds = time().delta();
  // The wait starts at 0, so the first frame already decides.
  if (timethink <= 0)
    decide();
  else
    timethink -= seconds;
  steer(seconds);
  if (characterController) characterController->move(moveDirection_ * Speed * seconds);
}

void DroneAI::steer(float seconds) {
  if (state == FlyToTarget) {
    const glm::vec3 toTarget = targetPosition - object().position();
    // On the target itself there is no direction to normalize, so the heading becomes zero and the
    // drone slows down.
    const glm::vec3 heading = glm::length(toTarget) > 0 ? glm::normalize(toTarget) : glm::vec3(0);
    // With Slip 10, a frame of 0.02 s closes 20% of the gap to the heading; the cap prevents
    // overshooting it on long frames.
    moveDirection_ += (heading - moveDirection_) * std::min(1.0f, seconds * Slip);
  } else if (state == Hover) {
    moveDirection_ = glm::vec3(0);
  }
}

void DroneAI::onCollisionEnter(const blz::Contact& /*contact*/) {
  decide();
}

}  // namespace game
