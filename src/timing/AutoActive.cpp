/*
 * Starts a routine on each enabling that waits for Delay, then sets TargetObj's active state from
 * activeStatus.
 */
#include "timing/AutoActive.h"

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace game {

void AutoActive::onEnable() {
  startRoutine(switchLater());
}

blz::Routine AutoActive::switchLater() {
  co_await blz::waitSeconds(Delay);
  if (activeStatus == Status::DeActive) TargetObj->setActive(false);
  if (activeStatus == Status::Active) TargetObj->setActive(true);
}

}  // namespace game
