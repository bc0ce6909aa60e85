/*
 * Passes TimeScale to the engine's clock on the first frame.
 */
#include "timing/AutoTimeScale.h"

#include "platform/core/Engine.h"

namespace game {

void AutoTimeScale::onFirstFrame() {
  engine().time().setScale(TimeScale);
}

}  // namespace game
