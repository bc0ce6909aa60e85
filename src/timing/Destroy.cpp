/*
 * Schedules Dest by its name as text, so renaming the method means changing that string too.
 */
#include "timing/Destroy.h"

#include "platform/core/Engine.h"

namespace game {

void Destroy::onFirstFrame() {
  callLater("Dest", kLifetime);
}

void Destroy::Dest() {
  engine().destroy(object());
}

}  // namespace game
