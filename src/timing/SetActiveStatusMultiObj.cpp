/*
 * Each enabling starts a routine that reads the status and the list only after its wait, so
 * changes made meanwhile still count.
 */
#include "timing/SetActiveStatusMultiObj.h"

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace game {

void SetActiveStatusMultiObj::onEnable() {
  startRoutine(switchLater());
}

blz::Routine SetActiveStatusMultiObj::switchLater() {
  co_await blz::waitSeconds(Delay);
  // A value outside the two named ones switches nothing.
  if (activeStatus != ObjActiveStatus::Active && activeStatus != ObjActiveStatus::DeActive)
    co_return;
  const bool on = activeStatus == ObjActiveStatus::Active;
  for (auto& target : Obj)
    if (target) target->setActive(on);
}

}  // namespace game
