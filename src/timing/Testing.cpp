/*
 * The first frame only starts the routine; the scene load follows when its wait is over.
 */
#include "timing/Testing.h"

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

namespace game {

void Testing::onFirstFrame() {
  startRoutine(loadLater());
}

blz::Routine Testing::loadLater() {
  co_await blz::waitSeconds(kWait);
  engine().loadScene(1);
}

}  // namespace game
