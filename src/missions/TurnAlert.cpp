#include "missions/TurnAlert.h"

#include <glm/geometric.hpp>

#include "gameplay/gameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {
constexpr float kAlongTheWayIn = 0.7f;  // cosine: heading within about 45 degrees of the way in
}

void TurnAlert::onFrame() {
  if (warned_ || !Notice || !gameManager::instance || !gameManager::instance->Player) return;
  if (gameManager::instance->gameStatus != GameStatus::GamePlaying) return;
  if (!tooFastTowardsMe(*gameManager::instance->Player)) return;
  warned_ = true;
  Notice->setActive(false);  // shown afresh, so its hiding starts again
  Notice->setActive(true);
}

bool TurnAlert::tooFastTowardsMe(blz::SceneObject& truck) const {
  const auto* vehicle = blz::VehicleController::of(truck);
  if (!vehicle || vehicle->speedKmh() <= slowKmh) return false;
  const auto flat = [](glm::vec3 v) {
    v.y = 0;
    return v;
  };
  const glm::vec3 toBoard = flat(object().position() - truck.position());
  if (glm::length(toBoard) > warnWithin) return false;
  // The board faces the truck that comes up the way in.
  const glm::vec3 heading = flat(truck.forward());
  const glm::vec3 wayIn = flat(-object().forward());
  if (glm::length(heading) < 1e-3f || glm::length(wayIn) < 1e-3f) return false;
  return glm::dot(heading, toBoard) > 0 &&
         glm::dot(glm::normalize(heading), glm::normalize(wayIn)) > kAlongTheWayIn;
}

}  // namespace game
