/*
 * Activates one random entry; an empty list or a null pick leaves the scene as it was.
 */
#include "frontend/LevelSelector.h"

#include "platform/core/Engine.h"

namespace game {

void LevelSelector::onFirstFrame() {
  if (Levels.empty()) return;
  const int chosen = engine().random().intInRange(0, static_cast<int>(Levels.size()));
  if (Levels[chosen]) Levels[chosen]->setActive(true);
}

}  // namespace game
