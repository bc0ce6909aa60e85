/*
 * Stores the truck in gameManager before asking it to set the player's position.
 */
#include "missions/TellAboutPlayerCar.h"

#include "gameplay/gameManager.h"

namespace game {

void TellAboutPlayerCar::onFirstFrame() {
  gameManager::instance->Player = Player;
  gameManager::instance->OnSetPlayerPosition();
}

}  // namespace game
