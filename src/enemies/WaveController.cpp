/*
 * Collects the child objects as waves and keeps one of them active at a time. onFirstFrame
 * publishes `instance` and fills the list that the delayed first wave and OnWaveUpdate index into.
 */
#include "enemies/WaveController.h"

#include "gameplay/gameManager.h"
#include "platform/core/SceneObject.h"

namespace game {

void WaveController::onFirstFrame() {
  instance = this;
  TotalWaves = static_cast<int>(object().childCount());
  if (gameManager::instance) gameManager::instance->WaveRemaining = TotalWaves;
  WavesContainer.clear();
  for (std::size_t i = 0; i < object().childCount(); ++i)
    WavesContainer.push_back(&object().child(i));
  startRoutine(showFirstWave());
}

blz::Routine WaveController::showFirstWave() {
  co_await blz::waitSeconds(kFirstWaveDelay);
  // Without children there is no wave to index, yet begun_ still becomes true.
  if (CurrentWave < TotalWaves) blz::setActive(WavesContainer[CurrentWave], true);
  begun_ = true;
}

void WaveController::OnWaveUpdate() {
  if (onLastWave()) return;
  CurrentWave += 1;
  // Three waves count 3, 2, 1.
  if (gameManager::instance) gameManager::instance->WaveRemaining -= 1;
  showOnly(CurrentWave);
}

void WaveController::showOnly(int wave) {
  for (auto& each : WavesContainer) blz::setActive(each, false);
  blz::setActive(WavesContainer[static_cast<std::size_t>(wave)], true);
}

}  // namespace game
