// The set pieces on the real "GamePlay" scene: level 6 ends at the city dump's gate through its
// cut scene; level 8's high-rise flares up in three waves, counted on the HUD, each flare-up
// where the water reaches it; level 2's loose tyres burst on the broken glass behind them.
#include <gtest/gtest.h>

#include "GamePlayFlow.h"
#include "common/PreferenceKeys.h"
#include "enemies/WaveController.h"
#include "enemies/WaveSpawner.h"
#include "missions/DumpyardAnimationControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace {

using blz::SceneObject;

class SetPiecesScenario : public GamePlayFlow {
 protected:
  // The fires to put out now: the incident's listed ones that burn already (a later wave's
  // wait unseen) and the flare-ups of a wave.
  std::vector<game::DamageManager*> targets() {
    std::vector<game::DamageManager*> out;
    for (game::DamageManager* fire : burningFires())
      if (fire->object().activeInScene()) out.push_back(fire);
    for (SceneObject* marker : run.engine.findAllTagged(game::WaveSpawner::kEnemyTag))
      if (auto* hp = marker->findInAncestors<game::DamageManager>(); hp && hp->HP > 0)
        out.push_back(hp);
    return out;
  }
  // Sprays whatever burns until `done` holds, at most `seconds`.
  bool sprayUntil(const std::function<bool()>& done, double seconds) {
    const double limit = run.engine.time().gameClock() + seconds;
    while (!done() && run.engine.time().gameClock() < limit) {
      auto burning = targets();
      if (burning.empty()) {
        run.frames(1);
        continue;
      }
      const blz::Ref<game::DamageManager> fire(burning.front());
      aimAt(fire->object().position() + glm::vec3(0, 1, 0));
      run.until([&] { return done() || !fire || fire->HP <= 0; }, 15);
    }
    return done();
  }
  std::string wavesLabel() { return run.object(ui("Waves/Count")).component<blz::Text>()->text(); }
};

TEST_F(SetPiecesScenario, LevelTwosTyreShovedOntoTheGlassBurstsAndTheTruckDrivesOverIt) {
  start(2);
  answerTheCall();
  const std::string piece = level() + "/TyreOnGlass";
  SceneObject& tyre = run.object(piece + "/Tyre2");
  SceneObject& burst = run.object(piece + "/BurstTyre");
  ASSERT_FALSE(burst.activeFlag());
  // Shoved from the kerb towards the glass, as the truck's bumper would.
  tyre.component<blz::RigidBody>()->setVelocity({0, 0, 5});
  ASSERT_TRUE(run.until([&] { return burst.activeFlag(); }, 2)) << "the tyre reached the glass";
  EXPECT_FALSE(tyre.activeFlag()) << "the whole tyre gives way to the burst one";
  EXPECT_TRUE(run.active(piece + "/Tyre1")) << "the others lie where they were";

  // The glass lies too low for the bumper: the truck rolls over it and stays whole.
  SceneObject& glass = run.object(piece + "/Glass");
  truck().setPosition(glass.position() + glm::vec3(0, 0.5f, -4));
  truck().setAngles({0, 180, 0});
  truck().component<blz::RigidBody>()->setVelocity({0, 0, 4});
  run.frames(90);
  for (const char* part : {"Body", "Cab", "Bumper"})
    EXPECT_TRUE(truck().findChild(part)->activeFlag()) << part;
}

TEST_F(SetPiecesScenario, LevelSixEndsAtTheDumpYardThroughItsCutScene) {
  start(6);
  answerTheCall();
  const int cashBefore = run.prefs().readInt(game::keys::kCash);
  SceneObject& gate = run.object(level() + "/Incident/Gate");
  SceneObject& lorry = run.object(level() + "/Incident/Gate/Lorry");
  SceneObject& cutScene = run.object(level() + "/Incident/Gate/AnimatedTruck");
  SceneObject& bag = run.object(level() + "/Incident/Crane/Trolley/SlidingRail/Magnet/Bag");
  ASSERT_FALSE(cutScene.activeFlag());

  // Driven at the gate from the road, as the arrow leads (the truck brakes when let go).
  glm::vec3 inwards = run.object(level() + "/Zone").position() - gate.position();
  inwards.y = 0;
  inwards = glm::normalize(inwards);
  truck().setPose(gate.position() - inwards * 8.0f + glm::vec3(0, 0.3f, 0),
                  glm::quatLookAt(inwards, blz::kWorldUp));
  run.holdKey(SDL_SCANCODE_W);
  const bool reached = run.until([&] { return cutScene.activeFlag(); }, 8);
  run.releaseKey(SDL_SCANCODE_W);
  ASSERT_TRUE(reached) << "the truck never reached the gate";
  const double touchedAt = run.engine.time().gameClock();

  EXPECT_FALSE(truck().activeFlag());
  // The truck that drives in is the one the player drove, in its paint.
  for (const char* part : {"Body", "Cab"})
    EXPECT_EQ(cutScene.findChild(std::string("Model/") + part)
                  ->component<blz::MeshRenderer>()
                  ->material.color,
              truck().findChild(part)->component<blz::MeshRenderer>()->material.color)
        << part;
  EXPECT_TRUE(lorry.activeFlag());
  EXPECT_TRUE(run.object(ui("DumpYardFade")).activeFlag());
  EXPECT_FALSE(gm().hud->activeFlag());
  EXPECT_FALSE(run.object("ActualGame/DriveCamera").activeFlag());
  EXPECT_EQ(run.object(level() + "/Incident/Gate/StopSign").scaleInParent(), glm::vec3(0));
  EXPECT_FALSE(run.object(level() + "/Incident/Gate/Beacon").activeFlag());

  run.seconds(4.5);
  EXPECT_TRUE(bag.activeInScene()) << "the crane drops its bag in the cut scene";
  EXPECT_EQ(bag.parent(), nullptr);
  EXPECT_EQ(gm().gameStatus, game::GameStatus::GamePlaying);

  ASSERT_TRUE(run.until([&] { return gm().gameStatus == game::GameStatus::LevelComplete; }, 10));
  EXPECT_NEAR(run.engine.time().gameClock() - touchedAt,
              game::DumpyardAnimationControl::kCompleteAfterSeconds, 0.1);
  EXPECT_EQ(run.prefs().readInt(game::keys::kCash), cashBefore + 100);
  ASSERT_TRUE(run.until([&] { return run.onScreen("ActualGame/Dialogs/LevelComplete"); }, 5));
}

// The spawner moves a flare-up off its point by -2 to 1 m along each axis. Wherever that puts
// it, its middle burns in the open, half a metre or more clear of the tower's wall; one inside
// the wall took no water, so the wave and the level could not end.
TEST_F(SetPiecesScenario, LevelEightFlareUpsBurnClearOfTheTowerWhereverTheyArePut) {
  start(8);
  answerTheCall();
  auto& physics = blz::PhysicsWorld::of(run.engine);
  SceneObject& points = run.object(level() + "/Incident/Waves/Wave2/SpawnPoints");
  ASSERT_GT(points.childCount(), 0u);
  for (std::size_t i = 0; i < points.childCount(); ++i)
    for (int dx = -2; dx < 2; ++dx)
      for (int dz = -2; dz < 2; ++dz) {
        const SceneObject& point = points.child(i);
        const glm::vec3 middle = point.position() + glm::vec3(dx, 1.6f, dz);
        // The lobby's fires are long out by the second wave.
        for (const auto& collider : physics.overlapSphere(middle, 0.5f))
          if (!collider->object().hasTag("Fire"))
            ADD_FAILURE() << point.name() << " moved by (" << dx << ", " << dz << ") burns inside "
                          << collider->object().path();
      }
}

TEST_F(SetPiecesScenario, LevelEightFlaresUpInThreeWavesCountedOnTheHud) {
  start(8);
  run.frames(2);
  EXPECT_FALSE(run.onScreen(ui("Waves"))) << "no count before the first wave";
  answerTheCall();
  park();
  ASSERT_TRUE(game::WaveController::instance);
  game::WaveController& waves = *game::WaveController::instance.get();
  EXPECT_EQ(gm().WaveRemaining, 3);
  run.frames(2);
  EXPECT_EQ(wavesLabel(), "WAVES LEFT: 3");
  EXPECT_TRUE(run.onScreen(ui("Waves")));
  const std::string lobby = std::to_string(
      run.object(level() + "/Incident/Waves/Wave1").findAllInSubtree<game::DamageManager>().size());
  const auto killsLabel = [&] {
    return run.object("ActualGame/HUD/NextWave/Kills").component<blz::Text>()->text();
  };

  // Wave 1: the lobby, its fires counted on the next wave's banner though they are gone.
  ASSERT_TRUE(sprayUntil([&] { return waves.CurrentWave == 1; }, 60)) << "the lobby fires stayed";
  EXPECT_EQ(gm().WaveRemaining, 2);
  run.frames(1);
  EXPECT_EQ(wavesLabel(), "WAVES LEFT: 2");
  EXPECT_TRUE(gm().NextWaveIndication->activeFlag());
  EXPECT_EQ(killsLabel(), lobby + " / " + lobby);

  // Wave 2: flare-ups come one by one round the tower's foot.
  ASSERT_TRUE(run.until([&] { return !run.engine.findAllTagged("Enemy").empty(); }, 8));
  int most = 0;
  ASSERT_TRUE(sprayUntil(
      [&] {
        most = std::max(most, static_cast<int>(run.engine.findAllTagged("Enemy").size()));
        return waves.CurrentWave == 2;
      },
      90))
      << "the flare-ups never ended";
  EXPECT_GE(most, 1);
  EXPECT_EQ(gm().WaveRemaining, 1);
  // The flare-ups stand at the scene's root, and count all the same.
  const auto& spawner = run.component<game::WaveSpawner>(level() + "/Incident/Waves/Wave2");
  const std::string flareUps = std::to_string(spawner.waves.front().count);
  EXPECT_EQ(killsLabel(), flareUps + " / " + flareUps);

  // Wave 3, and the level.
  ASSERT_TRUE(sprayUntil([&] { return game::LevelComplete::instance->CompletionStarted; }, 60));
  ASSERT_TRUE(run.until([&] { return gm().gameStatus == game::GameStatus::LevelComplete; }, 4));
  EXPECT_GT(gm().gameTime, 0) << "in time";
}

}  // namespace
