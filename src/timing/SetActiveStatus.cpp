/*
 * Waits for Delay after each enabling, then applies activeStatus, which is read only once the wait
 * is over.
 */
#include "timing/SetActiveStatus.h"

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace game {

void SetActiveStatus::onEnable() {
  startRoutine(switchLater());
}

blz::Routine SetActiveStatus::switchLater() {
  co_await blz::waitSeconds(Delay);
  if (activeStatus == ActiveStatus::DeActive) object().setActive(false);
  if (activeStatus == ActiveStatus::Active) object().setActive(true);
}

}  // namespace game
