/*
 * Hides before it shows, so an object listed in both Hide and Show ends active; null entries are
 * skipped.
 */
#include "frontend/PanelSwitch.h"

#include "frontend/MainMenuController.h"

namespace game {

void PanelSwitch::Switch() {
  for (auto& o : Hide)
    if (o) o->setActive(false);
  for (auto& o : Show)
    if (o) o->setActive(true);
  if (Then.target)
    Then.invoke();
  else if (MainMenuController::instance.get())
    MainMenuController::instance->buttonClick();
}

}  // namespace game
