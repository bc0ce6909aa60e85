#include "enemies/WaveSpawner.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {

namespace {
constexpr int kMenuSceneIndex = 1;
constexpr int kGameSceneIndex = 2;
constexpr float kMenuSceneRate = 0.5f;
constexpr float kGameSceneRate = 0.1f;
}  // namespace

void WaveSpawner::onFirstFrame() {
  stopWave = false;
  if (SpawnPointContainer)
    for (std::size_t i = 0; i < SpawnPointContainer->childCount(); ++i)
      spawnPoints.push_back(&SpawnPointContainer->child(i));
  waveCountdown = timeBetweenWaves;
  applySceneRates();
}

void WaveSpawner::applySceneRates() {
  const int scene = engine().activeSceneIndex();
  if (scene != kMenuSceneIndex && scene != kGameSceneIndex) return;
  for (Wave& wave : waves) wave.rate = scene == kMenuSceneIndex ? kMenuSceneRate : kGameSceneRate;
}

void WaveSpawner::onPhysicsStep() {
  if (state == SpawnState::WAITING) {
    if (EnemyIsAlive()) return;
    WaveCompleted();
  }
  if (waveCountdown > 0) {
    waveCountdown -= time().delta();
    return;
  }
  if (state != SpawnState::SPAWNING && !allWavesCleared() && !stopWave)
    startRoutine(SpawnWave(waves[static_cast<std::size_t>(nextWave)]));
}

// Looks for enemies at most once a second.
bool WaveSpawner::EnemyIsAlive() {
  searchCountdown -= time().delta();
  if (searchCountdown > 0) return true;
  searchCountdown = 1;
  return engine().findTagged(kEnemyTag) != nullptr;
}

void WaveSpawner::WaveCompleted() {
  state = SpawnState::COUNTING;
  waveCountdown = timeBetweenWaves;
  if (nextWave + 1 <= static_cast<int>(waves.size())) {
    nextWave += 1;
  } else {
    nextWave = 0;
    stopWave = true;
  }
  if (allWavesCleared())
    for (const blz::Binding& call : OnWavesCleared) call.invoke();
}

// A wave of rate 0 or less would wait for ever between two enemies; it comes all at once.
blz::Routine WaveSpawner::SpawnWave(Wave wave) {
  state = SpawnState::SPAWNING;
  for (int i = 0; i < wave.count; ++i) {
    SpawnEnemy(wave.enemy);
    co_await blz::waitSeconds(wave.rate > 0 ? 1.0 / wave.rate : 0.0);
  }
  state = SpawnState::WAITING;
}

// A copy of one of the templates at a spawn point, a whole metre or two off it across the
// ground. Without spawn points or templates nothing comes.
void WaveSpawner::SpawnEnemy(const std::vector<blz::AssetRef<blz::Template>>& enemies) {
  if (spawnPoints.empty() || enemies.empty()) return;
  const blz::Ref<blz::SceneObject>& point = spawnPoints[static_cast<std::size_t>(genRandomPos())];
  blz::Random& random = engine().random();
  const auto& pick =
      enemies[static_cast<std::size_t>(random.intInRange(0, static_cast<int>(enemies.size())))];
  if (!point || !pick) return;
  glm::vec3 at = point->position();
  at.x += static_cast<float>(random.intInRange(-2, 2));
  at.z += static_cast<float>(random.intInRange(-2, 2));
  engine().copyTemplate(*pick, at, point->rotation());
  ++spawned_;
}

// Never the point used last; with a single point there is no other, so it is used again.
int WaveSpawner::genRandomPos() {
  const int points = static_cast<int>(spawnPoints.size());
  if (points < 2) return temp = 0;
  do {
    rand = engine().random().intInRange(0, points);
  } while (rand == temp);
  temp = rand;
  return rand;
}

}  // namespace game
