/*
 * Each frame scales the object to 1 or 0, then rewrites the label only if the count has changed.
 */
#include "enemies/WaveRemainingText.h"

#include "enemies/WaveController.h"
#include "gameplay/gameManager.h"
#include "platform/ui/Text.h"

namespace game {

void WaveRemainingText::onFrame() {
  const WaveController* waves = WaveController::instance.get().get();
  object().setScaleInParent(glm::vec3(waves && waves->begun() ? 1.0f : 0.0f));
  const gameManager* manager = gameManager::instance.get().get();
  // shown_ starts at -1, so even a first count of 0 is written.
  if (!manager || !Label || manager->WaveRemaining == shown_) return;
  shown_ = manager->WaveRemaining;
  Label->setText(Prefix + std::to_string(shown_));
}

}  // namespace game
