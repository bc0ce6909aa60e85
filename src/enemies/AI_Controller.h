#pragma once

#include <glm/vec3.hpp>

#include "enemies/EnemyState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Animator;
class NavAgent;
class SceneObject;
}  // namespace blz

namespace game {

// A character on foot that wanders between random reachable points of the navigation mesh
// until the "Player" comes within its notice sphere; from then on it stops choosing new
// points. Attacking and Attacking_Stopping are for scene events.
class AI_Controller : public blz::Behaviour {
 public:
  static constexpr const char* kAnimState = "AnimState";
  static constexpr int kIdle = 0;
  static constexpr int kMoving = 1;

  EnemyState AI_State = EnemyState::Petrolling;
  blz::Ref<blz::SceneObject> Player;
  blz::Ref<blz::NavAgent> Agent;
  blz::Ref<blz::Animator> Anim;
  float PetrollingRange = 10;
  float AttackingDistance = 10;

  void onFirstFrame() override;
  void onPhysicsStep() override;
  void onTriggerEnter(const blz::Contact& contact) override;

  // A random reachable point within `radius`, or the world origin when there is none.
  glm::vec3 RandomNavmeshLocation(float radius);
  void Petrolling();
  void Attacking();
  void Attacking_Stopping();
  void SphereColliderRadius();

 private:
  void setAnimState(int value);
};

}  // namespace game
