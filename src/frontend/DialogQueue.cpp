/*
 * Each late frame, shrinks to nothing every open dialog that has another open one listed before
 * it.
 */
#include "frontend/DialogQueue.h"

namespace game {

void DialogQueue::onLateFrame() {
  bool oneShown = false;
  for (auto& dialog : dialogs) {
    if (!dialog) continue;
    const bool open = dialog->activeFlag();
    dialog->setScaleInParent(glm::vec3(open && oneShown ? 0.0f : 1.0f));
    oneShown = oneShown || open;
  }
}

}  // namespace game
