/*
 * Polls the wave on a repeating timer until its targets and spawners are finished, then hands over
 * to the WaveController. onEnable starts the timer and Check ends it; Cleared keeps a finished
 * wave from being counted or handed over twice.
 */
#include "enemies/WaveCleared.h"

#include "enemies/DamageManager.h"
#include "enemies/WaveController.h"
#include "enemies/WaveSpawner.h"
#include "gameplay/gameManager.h"
#include "platform/core/SceneObject.h"

namespace game {

void WaveCleared::onEnable() {
  if (!Cleared)
    ownTargets_ = static_cast<int>(object().findAllInSubtree<DamageManager>(true).size());
  // Drops a timer left from an earlier enable, so two never run side by side.
  cancelCall("Check");
  if (!Cleared) callRepeating("Check", kCheckSeconds, kCheckSeconds);
}

void WaveCleared::Check() {
  if (Cleared || !object().activeInScene() || targetsLeft() || !spawnersDone()) return;
  Cleared = true;
  cancelCall("Check");
  WaveController* waves = WaveController::instance.get().get();
  // The last wave still ends as Cleared, but without kill report, banner or a next wave.
  if (!waves || waves->onLastWave()) return;
  if (gameManager* manager = gameManager::instance.get().get()) {
    // Two own targets and five spawned enemies give 7, passed as both arguments.
    const int targets = targetsOfTheWave();
    manager->OnWaveEnemyKill(targets, targets);
    blz::setActive(manager->NextWaveIndication, true);
    manager->startRoutine(hideBannerLater());
  }
  // Comes last because it switches off every wave object, this one included.
  waves->OnWaveUpdate();
}

bool WaveCleared::targetsLeft() const {
  for (const DamageManager* target : object().findAllInSubtree<DamageManager>())
    if (target->HP > 0) return true;
  return false;
}

// Its own, and whatever its spawners brought, wherever those stand.
int WaveCleared::targetsOfTheWave() const {
  int targets = ownTargets_;
  for (const WaveSpawner* spawner : object().findAllInSubtree<WaveSpawner>(true))
    targets += spawner->spawned();
  return targets;
}

bool WaveCleared::spawnersDone() const {
  for (const WaveSpawner* spawner : object().findAllInSubtree<WaveSpawner>())
    if (!spawner->allWavesCleared()) return false;
  return true;
}

// Runs on the gameplay controller, which outlives this wave.
blz::Routine WaveCleared::hideBannerLater() {
  co_await blz::waitSeconds(kBannerSeconds);
  if (gameManager* manager = gameManager::instance.get().get())
    blz::setActive(manager->NextWaveIndication, false);
}

}  // namespace game
