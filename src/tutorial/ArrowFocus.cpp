#include "tutorial/ArrowFocus.h"

#include <string>

#include "common/GameEvents.h"
#include "gameplay/gameManager.h"
#include "missions/TaskComplete.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {

void ArrowFocus::onFirstFrame() {
  instance = this;
  engine().events().answer(std::string(events::kDestinationMarked), *this, "SetTarget");
  // The first-run demo has no level: its arrow keeps the target its scene gave it.
  if (!gameManager::instance) return;
  // A level without its own entry gets its first target from the task chain instead.
  const int level = gameManager::instance->LevelNumber;
  if (level >= 0 && level < static_cast<int>(Incident.size())) target = Incident[level];
}

void ArrowFocus::SetTarget(blz::Ref<blz::SceneObject> marker) {
  target = marker;
}

void ArrowFocus::onFrame() {
  if (!target) {
    if (TaskComplete::instance) TaskComplete::instance->Destination();
    return;
  }
  object().lookAt(target->position(), blz::kWorldUp);
}

}  // namespace game
