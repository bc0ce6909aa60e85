/*
 * Starts one routine on the first frame that waits, then has the engine destroy the object.
 */
#include "timing/AutoDestroy.h"

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

namespace game {

void AutoDestroy::onFirstFrame() {
  startRoutine(destroyLater());
}

blz::Routine AutoDestroy::destroyLater() {
  co_await blz::waitSeconds(kLifetime);
  engine().destroy(object());
}

}  // namespace game
