/*
 * Sends an agent between random points on the navigation mesh until the player enters its trigger
 * sphere, which changes the state to Attacking and ends the patrol calls. The first frame gathers
 * the components, sets a first destination and sizes the sphere. The agent and animator are
 * optional in most steps, but Petrolling relies on its caller having checked the agent.
 */
#include "enemies/AI_Controller.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/SphereCollider.h"

namespace game {

namespace {
constexpr const char* kPlayerTag = "Player";
constexpr int kWalkableAreas = 1;
}  // namespace

void AI_Controller::onFirstFrame() {
  Player = engine().findTagged(kPlayerTag);
  Agent = object().component<blz::NavAgent>();
  Anim = object().component<blz::Animator>();
  if (Agent) Agent->sendTo(RandomNavmeshLocation(PetrollingRange));
  SphereColliderRadius();
  AI_State = EnemyState::Petrolling;
}

glm::vec3 AI_Controller::RandomNavmeshLocation(float radius) {
  // Picks a point within radius of the object, then snaps it to the mesh. Without a navigation
  // system or a mesh point in range the result is the world origin, not the agent's own position.
  const glm::vec3 sample = engine().random().pointInUnitSphere() * radius + object().position();
  const auto* navigation = engine().system<blz::NavigationSystem>();
  if (!navigation) return glm::vec3(0);
  return navigation->samplePosition(sample, radius, kWalkableAreas).value_or(glm::vec3(0));
}

void AI_Controller::SphereColliderRadius() {
  if (auto* sphere = object().component<blz::SphereCollider>()) {
    sphere->setRadius(AttackingDistance);
    // Makes the sphere a trigger, so that it reports the player to onTriggerEnter without blocking
    // anything.
    sphere->passThrough = true;
  }
}

void AI_Controller::onPhysicsStep() {
  if (Agent && Agent->isOnMesh() && AI_State == EnemyState::Petrolling) Petrolling();
}

// An agent that has arrived, or found no way, counts as there.
void AI_Controller::Petrolling() {
  if (Agent->remainingDistance() <= Agent->stoppingDistance || !Agent->hasPath())
    Agent->sendTo(RandomNavmeshLocation(PetrollingRange));
  setAnimState(kMoving);
}

void AI_Controller::onTriggerEnter(const blz::Contact& contact) {
  if (!contact.other || !contact.other->hasTag(kPlayerTag)) return;
  // Takes the object that actually entered, which may differ from the one found by tag on the
  // first frame.
  Player = contact.other;
  AI_State = EnemyState::Attacking;
}

void AI_Controller::Attacking() {
  if (Agent) Agent->resume();
  setAnimState(kMoving);
}

// Stands and turns to the target across the ground, a share of the way each call.
void AI_Controller::Attacking_Stopping() {
  if (Agent) Agent->stop();
  setAnimState(kIdle);
  if (!Player) return;
  glm::vec3 direction = Player->position() - object().position();
  // Dropping the height keeps the turn level, so the agent does not tilt towards a higher or lower
  // target.
  direction.y = 0;
  // A target straight above or below leaves no direction, and normalising a zero vector would give
  // NaN.
  if (glm::length(direction) <= 0) return;
  const glm::quat look = glm::quatLookAt(glm::normalize(direction), blz::kWorldUp);
  // A delta of 0.02 s turns 2% of the remaining angle, so the turn slows as it closes in; the cap
  // at 1 prevents overshoot on a long frame.
  object().setRotation(glm::slerp(object().rotation(), look, std::min(1.0f, time().delta())));
}

void AI_Controller::setAnimState(int value) {
  if (Anim) Anim->setInteger(kAnimState, value);
}

}  // namespace game
