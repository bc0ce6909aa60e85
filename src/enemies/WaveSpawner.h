#pragma once

#include <string>
#include <vector>

#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Binding.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

namespace blz {
class SceneObject;
}

namespace game {

// Brings enemies in wave after wave: a countdown, then the wave's enemies one by one round
// the spawn points, then it waits until no "Enemy" is left before counting down again.
class WaveSpawner : public blz::Behaviour {
 public:
  enum class SpawnState { SPAWNING = 0, WAITING = 1, COUNTING = 2 };

  struct Wave {
    std::string name;
    std::vector<blz::AssetRef<blz::Template>> enemy;
    int count = 0;
    float rate = 1;  // enemies per second
  };

  static constexpr const char* kEnemyTag = "Enemy";

  bool stopWave = false;
  std::vector<Wave> waves;
  std::vector<blz::Ref<blz::SceneObject>> spawnPoints;
  blz::Ref<blz::SceneObject> SpawnPointContainer;
  float timeBetweenWaves = 5;
  // Called once the last wave has been cleared (the scene's way to move its story on).
  std::vector<blz::Binding> OnWavesCleared;

  int NextWave() const { return nextWave + 1; }
  float WaveCountdown() const { return waveCountdown; }
  SpawnState State() const { return state; }
  // Every wave has been spawned and cleared.
  bool allWavesCleared() const { return nextWave == static_cast<int>(waves.size()); }
  // Enemies brought so far; they stand at the scene's root, not under the spawner.
  int spawned() const { return spawned_; }

  void onFirstFrame() override;
  void onPhysicsStep() override;

  bool EnemyIsAlive();
  void WaveCompleted();
  blz::Routine SpawnWave(Wave wave);
  void SpawnEnemy(const std::vector<blz::AssetRef<blz::Template>>& enemies);
  int genRandomPos();

 private:
  void applySceneRates();

  int temp = 20;
  int rand = 0;
  int nextWave = 0;
  float waveCountdown = 0;
  float searchCountdown = 1;
  SpawnState state = SpawnState::COUNTING;
  int spawned_ = 0;
};

}  // namespace game
