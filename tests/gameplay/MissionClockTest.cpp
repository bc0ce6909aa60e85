/*
 * Checks the mission clock on the running scene: its text, the low-time warning, failing when time
 * is out and the level without a clock, and with it the reset button's speed limit and the coin
 * and kill counters. Tests set the remaining time or the speed by hand after start() and then run
 * a frame, because display and consequences are worked out frame by frame. A time scale of 0 is
 * used where the set value must reach the check unchanged.
 */
#include <gtest/gtest.h>

#include "GameplayHarness.h"
#include "platform/anim/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

using game::GameStatus;

namespace {

class MissionClockTest : public ::testing::Test {
 protected:
  std::string clockText() const { return game.gm().gamePlayTime->text(); }
  GameplayHarness game;
};

TEST_F(MissionClockTest, TheFirstFrameOfANinetySecondLevelReads012902) {
  game.start(1);
  // After one frame 90 - 1/60 s are left, about 89.98: 1 minute and 29 whole seconds. The third
  // field is not the rest of the second, which would be near 98, but a counter of its own that
  // runs upwards from 0.
  EXPECT_EQ(clockText(), "01:29:02");
  EXPECT_TRUE(game.gm().TimeUi->activeFlag());
  EXPECT_EQ(game.gm().gameStatus, GameStatus::GamePlaying);
}

TEST_F(MissionClockTest, TheThirdFieldShowsItsCounterPast90ThenStartsAgain) {
  game.start(1);
  // Just below the limit of 90: the next frame goes past it and still shows 91, and the one after
  // begins from zero, with the same 02 as a level's first frame.
  game.gm().miliseconds = 89.2f;
  game.engine.runFrame();
  EXPECT_EQ(clockText().substr(6), "91");
  game.engine.runFrame();
  EXPECT_EQ(clockText().substr(6), "02");
}

TEST_F(MissionClockTest, TheLowTimeWarningStartsAtTenSecondsExactly) {
  struct Case {
    float remaining;
    bool warned;
  };
  // 10 s itself belongs to the warned side and 10.01 does not; 3 s shows that the warning holds
  // below the limit and not just at it.
  for (const Case c : {Case{10.0f, true}, Case{10.01f, false}, Case{3.0f, true}}) {
    SCOPED_TRACE(c.remaining);
    GameplayHarness run;
    run.start(1);
    auto& animator = run.gm().gamePlayTime->object().addComponent<blz::Animator>();
    animator.states.resize(2);
    // Gives the animator a state other than the warning's to be in when no warning is due.
    animator.states[0].name = "Idle";
    animator.states[1].name = "Timer Txt Anim";
    // A frame at time scale 0 leaves the remaining time exactly as set.
    run.engine.time().setScale(0);
    run.engine.runFrame();
    run.gm().gameTime = c.remaining;
    run.engine.runFrame();
    EXPECT_EQ(run.gm().timeAlarm->activeFlag(), c.warned);
    EXPECT_EQ(run.gm().IsTimeLess, c.warned);
    EXPECT_EQ(animator.isInState("Timer Txt Anim"), c.warned);
  }
}

TEST_F(MissionClockTest, TimeOutFailsTheLevelOnceWithTheTimeOverTitle) {
  // Level number 4 is index 3, a level with a clock; the failure is reported under the number,
  // hence "=4".
  game.start(3 + 1);
  game.gm().TimeOverSprite = GameplayHarness::sprite("time_over");
  game.gm().FailReasonText = &game.engine.createObject("Reason").addComponent<blz::Text>();
  // Less than the 1/60 s of one frame, about 0.0167, so the very next frame uses the time up.
  game.gm().gameTime = 0.01f;
  game.analytics().clearRecorded();

  game.engine.runFrame();
  EXPECT_EQ(clockText(), "0:0:0");
  EXPECT_EQ(game.events(),
            (std::vector<std::string>{"GamePlay/LevelFailed/=4", "GamePlay/TimeOver/None"}));
  EXPECT_EQ(game.gm().gameStatus, GameStatus::GameOver);
  EXPECT_TRUE(game.gm().IsTimeOver);
  EXPECT_FALSE(game.dialog(3).activeFlag()) << "the failure panel comes a frame later";

  game.engine.runFrame();
  EXPECT_TRUE(game.dialog(3).activeFlag());
  EXPECT_EQ(game.gm().GameOverTitile->sprite.name, "time_over");
  EXPECT_EQ(game.gm().FailReasonText->text(),
            "Out of time: the clock ran out before the job was done.");

  // The clock stays run out for these 3 s, so a failure raised again would add to the two events.
  game.engine.runFor(3);
  EXPECT_EQ(game.events().size(), 2u) << "time fails a level only once";
}

TEST_F(MissionClockTest, AnUntimedLevelNeverRunsItsClock) {
  game.start(3);  // index 2 has no clock
  game.gm().gameTime = 0.01f;
  // A running clock would use up the 0.01 s in the first of these frames and fail the level.
  game.engine.runFor(2);
  EXPECT_EQ(game.gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_FALSE(game.gm().TimeUi->activeFlag());
}

TEST_F(MissionClockTest, TheResetButtonShowsOnlyBelowThreeKilometresAnHour) {
  game.start(1);
  blz::SceneObject& truck = *game.gm().Player;
  auto& body = truck.addComponent<blz::RigidBody>();
  body.fallsUnderGravity = false;
  truck.addComponent<blz::VehicleController>();
  // Frames at time scale 0 take no physics step, so the speed stays as set.
  game.engine.time().setScale(0);
  game.engine.runFrame();
  struct Case {
    float kmh;
    bool shown;
  };
  for (const Case c : {Case{2.9f, true}, Case{3.1f, false}, Case{0, true}, Case{40, false}}) {
    SCOPED_TRACE(c.kmh);
    // Velocity is in metres per second: 2.9 km/h becomes about 0.806 and 3.1 about 0.861, either
    // side of the 3 km/h limit at 0.833.
    body.setVelocity({c.kmh / 3.6f, 0, 0});
    game.engine.runFrame();
    EXPECT_EQ(game.gm().ResetButtons->activeFlag(), c.shown);
  }
}

TEST_F(MissionClockTest, CoinsKillsAndWaves) {
  game.start(1);
  game::gameManager& gm = game.gm();
  gm.OnEnemyKill();
  gm.OnEnemyKill();
  EXPECT_FALSE(gm.AmmoRewardIndication->activeFlag());
  // The ammo hint waits for this third kill. Three kills have then brought 30 coins, ten for each.
  gm.OnEnemyKill();
  EXPECT_EQ(gm.CoinsPicked, 30);
  EXPECT_EQ(gm.CoinsCountTxt->text(), "30");
  EXPECT_TRUE(gm.AmmoRewardIndication->activeFlag());
  gm.OnWaveEnemyKill(12, 5);
  EXPECT_EQ(gm.WaveEnemyKilledTxt->text(), "12 / 5");
}

}  // namespace
