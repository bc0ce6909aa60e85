/*
 * Waits until the controller is in its Attacking state and its agent has no path left or has
 * stopped, then calls Attacking_Stopping on every further frame.
 */
#include "enemies/Onlooker.h"

#include "enemies/AI_Controller.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"

namespace game {

void Onlooker::onFirstFrame() {
  if (!Controller) Controller = object().component<AI_Controller>();
}

void Onlooker::onFrame() {
  if (!Controller || Controller->AI_State != EnemyState::Attacking) return;
  const auto& agent = Controller->Agent;
  if (agent && agent->hasPath() && !agent->stopped()) return;
  Controller->Attacking_Stopping();
}

}  // namespace game
