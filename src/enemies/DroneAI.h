#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Animator;
class CharacterMover;
}  // namespace blz

namespace game {

// A drone that wanders inside a box: it flies towards a random point of the box or hovers,
// deciding again after a random wait or as soon as it bumps into something.
class DroneAI : public blz::Behaviour {
 public:
  enum FlightState { FlyToTarget = 0, Hover = 1 };

  float Slip = 10;
  blz::Ref<blz::Animator> AnimationObject;
  float Speed = 3;
  float AiDelayMax = 10;
  float AiDelayMin = 1;
  glm::vec3 targetPosition{0};
  std::string RunPose = "Run";
  std::string IdlePose = "Idle";
  float minPositionX = 200, maxPostionX = 200;
  float minPositionY = 30, maxPostionY = 100;
  float minPositionZ = 200, maxPositionZ = 200;
  int state = FlyToTarget;

  void onFirstFrame() override;
  void onFrame() override;
  void onCollisionEnter(const blz::Contact& contact) override;

  // Picks a new target, a new wait and flying or hovering.
  void decide();
  const glm::vec3& moveDirection() const { return moveDirection_; }

 private:
  void steer(float seconds);

  glm::vec3 moveDirection_{0};
  float timethink = 0;
  blz::Ref<blz::CharacterMover> characterController;
};

}  // namespace game
