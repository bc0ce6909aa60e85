#include "frontend/PanelSwitch.h"

#include "frontend/MainMenuController.h"

namespace game {

void PanelSwitch::Switch() {
  if (MainMenuController::instance.get()) MainMenuController::instance->buttonClick();
  for (auto& o : Hide)
    if (o) o->setActive(false);
  for (auto& o : Show)
    if (o) o->setActive(true);
}

}  // namespace game
