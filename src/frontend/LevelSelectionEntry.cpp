/*
 * Sets the static flag before loading the menu, whose first frame reads and clears it.
 */
#include "frontend/LevelSelectionEntry.h"

#include "frontend/MainMenuController.h"
#include "platform/core/Engine.h"

namespace game {

void LevelSelectionEntry::onFirstFrame() {
  MainMenuController::openOnLevelSelection = true;
  engine().loadScene("MainMenu");
}

}  // namespace game
