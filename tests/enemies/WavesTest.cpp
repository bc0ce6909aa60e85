/*
 * Checks two ways of running enemy waves: a controller that switches between prepared wave
 * objects, and a spawner that creates tagged enemies at spawn points on a timer. The controller
 * tests build their waves in a small fixture and follow which of them are active. The spawner
 * tests count tagged objects while the spawner goes through counting down, spawning and waiting.
 * Engine time is advanced by hand, so the timing checks sit just before and just after the moment
 * something is due.
 */
#include <set>

#include <gtest/gtest.h>

#include "enemies/DamageManager.h"
#include "enemies/WaveCleared.h"
#include "enemies/WaveController.h"
#include "enemies/WaveSpawner.h"
#include "missions/MissionRig.h"

namespace game::testing {
namespace {

using blz::SceneObject;
using State = WaveSpawner::SpawnState;

// Counts by tag across the engine, whichever spawner or wave an enemy came from, so leftovers must
// be destroyed before the number can stand for one wave.
int enemies(blz::Engine& engine) {
  return static_cast<int>(engine.findAllTagged(WaveSpawner::kEnemyTag).size());
}

void removeEnemies(blz::Engine& engine) {
  for (SceneObject* enemy : engine.findAllTagged(WaveSpawner::kEnemyTag)) engine.destroy(*enemy);
}

// Builds a parent with inactive wave children, each holding one target that can be damaged. The
// pointers belong to the rig's engine, so the rig must outlive this object.
struct Waves {
  explicit Waves(MissionRig& rig, int count) {
    SceneObject& parent = rig.object("Waves", false);
    for (int i = 0; i < count; ++i) {
      waves.push_back(&rig.object("Wave" + std::to_string(i + 1), false, &parent));
      hitPoints.push_back(&rig.object("Target", true, waves.back()).addComponent<DamageManager>());
    }
    controller = &parent.addComponent<WaveController>();
    // The parent is switched on last, so the controller's first frame finds all its waves already
    // in place.
    parent.setActive(true);
    rig.engine.runFrame();
  }
  // Returns zero-based indices in creation order, read from each wave's own active flag: {1} means
  // that just the object named "Wave2" is on.
  std::vector<int> shown() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < waves.size(); ++i)
      if (waves[i]->activeFlag()) out.push_back(static_cast<int>(i));
    return out;
  }
  std::vector<SceneObject*> waves;
  std::vector<DamageManager*> hitPoints;
  WaveController* controller;
};

TEST(WaveController, ShowsTheFirstWaveAfterHalfASecondThenSwitchesInOrder) {
  MissionRig rig;
  Waves w(rig, 3);
  EXPECT_EQ(rig.manager->WaveRemaining, 3);
  EXPECT_EQ(w.controller->TotalWaves, 3);
  EXPECT_EQ(WaveController::instance.get(), w.controller);
  // The fixture has already run one frame, so 0.45 s stops short of the half second and the next
  // 0.1 s passes it.
  rig.engine.runFor(0.45);
  EXPECT_TRUE(w.shown().empty());
  rig.engine.runFor(0.1);
  EXPECT_EQ(w.shown(), std::vector<int>{0});

  // Each call moves on one wave at once, with no frame needed. Two calls take WaveRemaining from 3
  // to 1, so it still counts the wave on show.
  w.controller->OnWaveUpdate();
  EXPECT_EQ(w.shown(), std::vector<int>{1});
  EXPECT_EQ(rig.manager->WaveRemaining, 2);
  w.controller->OnWaveUpdate();
  EXPECT_EQ(w.shown(), std::vector<int>{2});
  EXPECT_EQ(rig.manager->WaveRemaining, 1);
  // Past the last wave there is nothing to show: the call changes nothing.
  w.controller->OnWaveUpdate();
  EXPECT_EQ(w.shown(), std::vector<int>{2});
  EXPECT_EQ(rig.manager->WaveRemaining, 1);
  EXPECT_EQ(w.controller->CurrentWave, 2);
}

TEST(WaveCleared, AClearedWaveBringsTheNextWithItsBanner) {
  MissionRig rig;
  SceneObject& banner = rig.object("NextWave", false);
  rig.manager->NextWaveIndication = &banner;
  Waves w(rig, 2);
  for (SceneObject* wave : w.waves) wave->addComponent<WaveCleared>();
  rig.engine.runFor(2);
  EXPECT_EQ(w.shown(), std::vector<int>{0}) << "a burning target holds the wave";

  w.hitPoints[0]->ApplyDamage(1000);
  rig.engine.runFor(0.55);
  EXPECT_EQ(w.shown(), std::vector<int>{1});
  EXPECT_EQ(rig.manager->WaveRemaining, 1);
  EXPECT_TRUE(banner.activeFlag());
  // The banner came on with the second wave and must have put itself away by now, without any call
  // from the test.
  rig.engine.runFor(3);
  EXPECT_FALSE(banner.activeFlag());

  // The last wave cleared is the level's business, not the wave controller's.
  w.hitPoints[1]->ApplyDamage(1000);
  rig.engine.runFor(1);
  EXPECT_EQ(w.shown(), std::vector<int>{1});
  EXPECT_EQ(rig.manager->WaveRemaining, 1);
  EXPECT_TRUE(w.waves[1]->component<WaveCleared>()->Cleared);
}

// Loads a scene that has its own spawner and runs one frame, so the tests start with the countdown
// under way.
struct SpawnerRun {
  SpawnerRun() : rig(0, "enemies") {
    rig.engine.loadSceneNow("WaveField");
    rig.engine.runFrame();
    spawner = rig.engine.findComponent<WaveSpawner>();
  }
  MissionRig rig;
  WaveSpawner* spawner;
};

TEST(WaveSpawner, InTheGameSceneEveryWaveBringsOneEnemyEveryTenSeconds) {
  SpawnerRun run;
  ASSERT_EQ(run.rig.engine.activeSceneIndex(), 2);
  EXPECT_EQ(run.spawner->spawnPoints.size(), 3u);
  EXPECT_FLOAT_EQ(run.spawner->waves[0].rate, 0.1f);
  EXPECT_EQ(run.spawner->State(), State::COUNTING);
  // The gap between enemies is 1 / rate, here 1 / 0.1 = 10 s. The first enemy is due at 5 s,
  // between the checks at 4.9 and 5.1 s, and the second at 15 s, between those at 14.8 and 15.1 s.
  run.rig.engine.runFor(4.9);
  EXPECT_EQ(enemies(run.rig.engine), 0) << "counting down 5 s first";
  run.rig.engine.runFor(0.2);
  EXPECT_EQ(enemies(run.rig.engine), 1);
  EXPECT_EQ(run.spawner->State(), State::SPAWNING);
  run.rig.engine.runFor(9.7);
  EXPECT_EQ(enemies(run.rig.engine), 1);
  run.rig.engine.runFor(0.3);
  EXPECT_EQ(enemies(run.rig.engine), 2);
}

TEST(WaveSpawner, ElsewhereAWaveOfRateHalfSpawnsEveryTwoSeconds) {
  MissionRig rig(0, "enemies");
  SceneObject& points = rig.object("Points");
  for (const char* name : {"P0", "P1"}) rig.object(name, true, &points);
  auto& spawner = rig.object("Spawner").addComponent<WaveSpawner>();
  spawner.SpawnPointContainer = &points;
  spawner.waves = {
      {"Only", {{"Raider", rig.engine.assets().get<blz::Template>("Raider")}}, 3, 0.5f}};
  rig.engine.runFor(5.05);
  std::vector<int> counts;
  // Samples at 5.05, 7.05 and 9.05 s, just after each enemy is due at a gap of 1 / 0.5 = 2 s. The
  // last pass runs on to 11.05 s, by which time the spawner must have left spawning for waiting.
  for (int i = 0; i < 3; ++i) {
    counts.push_back(enemies(rig.engine));
    rig.engine.runFor(2);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(spawner.State(), State::WAITING);
}

TEST(WaveSpawner, WaitsWhileAnyEnemyLivesThenCountsDownToTheNextWave) {
  SpawnerRun run;
  blz::Engine& engine = run.rig.engine;
  run.rig.runUntil([&] { return run.spawner->State() == State::WAITING; }, 60 * 40);
  EXPECT_EQ(enemies(engine), 2);
  // One enemy is spared, to show that a wave partly destroyed does not release the next.
  SceneObject* straggler = engine.findTagged(WaveSpawner::kEnemyTag);
  for (SceneObject* enemy : engine.findAllTagged(WaveSpawner::kEnemyTag))
    if (enemy != straggler) engine.destroy(*enemy);
  engine.runFor(3);
  EXPECT_EQ(run.spawner->State(), State::WAITING) << "one enemy is still alive";
  EXPECT_EQ(run.spawner->NextWave(), 1);

  engine.destroy(*straggler);
  engine.runFor(1.05);
  EXPECT_EQ(run.spawner->State(), State::COUNTING);
  EXPECT_EQ(run.spawner->NextWave(), 2);
  // A lower bound, because the test does not fix when within the 1.05 s the spawner notices the
  // field is empty and restarts its countdown.
  EXPECT_GT(run.spawner->WaveCountdown(), 3.5f);

  run.rig.runUntil([&] { return run.spawner->State() == State::WAITING; }, 60 * 60);
  EXPECT_EQ(enemies(engine), 3);
  // Nothing is left of the first wave, so the three counted above are all from the second, and
  // destroying them ends the last one.
  removeEnemies(engine);
  engine.runFor(1.05);
  EXPECT_TRUE(run.spawner->allWavesCleared());
  engine.runFor(30);
  EXPECT_EQ(enemies(engine), 0) << "no wave after the last";
  EXPECT_EQ(run.spawner->State(), State::COUNTING);
}

TEST(WaveSpawner, ConsecutiveEnemiesNeverComeFromTheSamePoint) {
  SpawnerRun run;
  std::set<int> used;
  // No point has index -1, so the first draw cannot fail the comparison.
  int last = -1;
  for (int i = 0; i < 200; ++i) {
    const int point = run.spawner->genRandomPos();
    EXPECT_NE(point, last);
    used.insert(point);
    last = point;
  }
  // Alternating between two points would pass the check in the loop; this one demands that all
  // three get used.
  EXPECT_EQ(used, (std::set<int>{0, 1, 2}));
}

// The redraw rule cannot be met with a single point; it must not hang the game.
TEST(WaveSpawner, OneSpawnPointIsUsedAgainAndNoneSpawnsNothing) {
  MissionRig rig(0, "enemies");
  SceneObject& points = rig.object("Points");
  rig.object("Only", true, &points).setPosition({5, 0, 5});
  auto& spawner = rig.object("Spawner").addComponent<WaveSpawner>();
  spawner.SpawnPointContainer = &points;
  rig.engine.runFrame();
  EXPECT_EQ(spawner.genRandomPos(), 0);
  EXPECT_EQ(spawner.genRandomPos(), 0);

  // This spawner has no point container. SpawnEnemy is called directly because a single frame is
  // far too short for the countdown to bring an enemy by itself.
  auto& empty = rig.object("Empty").addComponent<WaveSpawner>();
  rig.engine.runFrame();
  empty.SpawnEnemy({{"Raider", rig.engine.assets().get<blz::Template>("Raider")}});
  EXPECT_EQ(enemies(rig.engine), 0);
}

}  // namespace
}  // namespace game::testing
