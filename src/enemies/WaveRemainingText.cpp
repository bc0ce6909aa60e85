/*
 * Rewrites the label only when the count changes; shown_ starts at -1, so a first count of 0 is
 * written too.
 */
#include "enemies/WaveRemainingText.h"

#include "gameplay/gameManager.h"
#include "platform/ui/Text.h"

namespace game {

void WaveRemainingText::onFrame() {
  const gameManager* manager = gameManager::instance.get().get();
  if (!manager || !Label || manager->WaveRemaining == shown_) return;
  shown_ = manager->WaveRemaining;
  Label->setText(Prefix + std::to_string(shown_));
}

}  // namespace game
