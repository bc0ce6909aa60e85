/*
 * Brings levels to an end or a break and checks what is paid, stored, reported and shown. Cash,
 * status and events change inside OnLevelComplete() and OnLevelFail(), while their panels open
 * later from routines that need frames, so the tests run the engine before they look for one.
 * Next(), Retry() and Menu() load the scene again after a wait; finishLoading() must pass before
 * the new level is read, and gm() is then asked again, since it looks up the current instance.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "GameplayHarness.h"
#include "common/PreferenceKeys.h"
#include "platform/audio/Listener.h"
#include "platform/joystick/TouchRotation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using game::GameStatus;

namespace {

class LevelOutcomeTest : public ::testing::Test {
 protected:
  int stored(std::string_view key) const { return game.prefs().readInt(key); }
  // Completes the level and waits out the completion routine's 0.5 s and 1.5 s.
  void complete() {
    game.gm().OnLevelComplete();
    // The 0.1 s beyond the routine's 2 s is a margin, so that the last step does not hang on how
    // the frames fall.
    game.engine.runFor(2.1);
  }
  GameplayHarness game;
};

TEST_F(LevelOutcomeTest, TwoCompletionsInOneFramePayOnceAndAFailureAfterThemIsIgnored) {
  game.prefs().writeInt(game::keys::kCash, 400);
  game.start(1);
  auto& cannon = game.object("Cannon").addComponent<blz::TouchRotation>();
  game.gm().OnCoinsCount(25);
  // Drops the event reported at the start, so that the list below holds just what the three calls
  // add.
  game.analytics().clearRecorded();

  game.gm().OnLevelComplete();
  // No frame runs between these calls, so the methods themselves must notice that the level is
  // already over.
  game.gm().OnLevelComplete();
  game.gm().OnLevelFail();
  // 400 stored, 25 picked up and 100 for completing make 525; a second payment would show as a
  // larger sum.
  EXPECT_EQ(stored(game::keys::kCash), 525);
  EXPECT_EQ(game.gm().TotalCoinsPicked, 525);
  EXPECT_EQ(game.gm().TotalCoinsCountTxt->text(), "525");
  EXPECT_EQ(game.gm().gameStatus, GameStatus::LevelComplete);
  EXPECT_EQ(game.events(), (std::vector<std::string>{"GamePlay/LevelCompleted/=1"}));
  EXPECT_FALSE(game.gm().hud->activeFlag());
  EXPECT_FALSE(cannon.enabled()) << "the cannon stops turning";
  EXPECT_FALSE(game.gm().WaterSound->activeFlag());

  game.engine.runFor(2.1);
  EXPECT_TRUE(game.dialog(1).activeFlag());
  EXPECT_FALSE(game.dialog(3).activeFlag());
  EXPECT_EQ(game.engine.service<blz::Listener>().volume(), 0) << "sounds muted after 2 s";
}

TEST_F(LevelOutcomeTest, ACompletionWithoutCoinsIsWorthExactlyOneHundred) {
  game.start(1);
  complete();
  // The store starts without a cash key, which reads 0, and no coins were picked, so the whole
  // amount is the completion's own.
  EXPECT_EQ(stored(game::keys::kCash), 100);
}

// Cash stops at the largest amount it can hold instead of wrapping round to a debt.
TEST_F(LevelOutcomeTest, CashAndCoinsStopAtTheirLimit) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Leaves room for 50, less than the 100 a completion pays, so the sum would overflow even
  // without the coins.
  game.prefs().writeInt(game::keys::kCash, kMost - 50);
  game.start(1);
  game.gm().OnCoinsCount(kMost);
  // The first call has filled the counter to the limit, so these 25 would be the ones to overflow
  // it.
  game.gm().OnCoinsCount(25);
  EXPECT_EQ(game.gm().CoinsPicked, kMost);
  complete();
  // Read by its literal name, so this also fails if kCash is given another name, which would leave
  // cash already stored under the old one.
  EXPECT_EQ(stored("Cash"), kMost);
  EXPECT_EQ(game.gm().TotalCoinsCountTxt->text(), std::to_string(kMost));
}

TEST_F(LevelOutcomeTest, TheCompleteCardShowsTheTimeLeftOnTheClock) {
  struct Case {
    int level;
    float left;
    const char* shown;
  };
  // Fractions are dropped: 68.7 s counts as 68, one minute and 8 s, and 9.2 s as 0:09 with a
  // leading zero. Level 3 has no clock, so its 50 is ignored.
  for (const Case& c : {Case{1, 68.7f, "TIME LEFT 1:08"}, Case{1, 9.2f, "TIME LEFT 0:09"},
                        Case{3, 50, "NO CLOCK ON THIS LEVEL"}}) {
    GameplayHarness run;
    run.start(c.level);
    run.gm().gameTime = c.left;
    run.gm().OnLevelComplete();
    run.engine.runFor(0.1);
    EXPECT_EQ(run.gm().TimeLeftTxt->text(), c.shown) << c.level << " " << c.left;
  }
}

TEST_F(LevelOutcomeTest, NextPlaysTheLevelJustUnlocked) {
  game.start(4);
  complete();
  // Level 4 has index 3; completing it unlocks index 4, which is level 5, in level set 0.
  EXPECT_EQ(stored(game::keys::unlockKey(0, 4)), 1);
  EXPECT_EQ(stored(game::keys::kLevelNumber), 5);

  game.gm().Next();
  EXPECT_TRUE(game.gm().Loading->activeFlag());
  game.finishLoading();
  EXPECT_EQ(game.gm().LevelNumber, 4);
  EXPECT_EQ(game.gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_TRUE(game.gm().AllLevelsData[4].Levels->activeFlag());
}

TEST_F(LevelOutcomeTest, RetryAfterACompletionReplaysItAndKeepsTheNextUnlocked) {
  game.start(4);
  complete();
  game.analytics().clearRecorded();
  game.gm().Retry();
  game.gm().Retry();  // a second press while loading changes nothing more
  // The completion had moved the stored number on to 5, and the retry takes it back by exactly one
  // however often it is pressed.
  EXPECT_EQ(stored(game::keys::kLevelNumber), 4);
  EXPECT_EQ(stored(game::keys::unlockKey(0, 4)), 1);
  // Index 3 is level 4 itself, which ends up stored as unlocked although start() wrote no key for
  // it.
  EXPECT_EQ(stored(game::keys::unlockKey(0, 3)), 1);
  EXPECT_EQ(game.events(), (std::vector<std::string>{"GamePlay/LevelRestarted/=4"}));

  game.finishLoading();
  EXPECT_EQ(game.gm().LevelNumber, 3);
}

TEST_F(LevelOutcomeTest, RetryAfterAFailureChangesNoKey) {
  game.start(4);
  // Given so that a wrong change of title would show: a direct OnLevelFail() stands for a hazard,
  // not for time running out.
  game.gm().TimeOverSprite = GameplayHarness::sprite("time_over");
  game.gm().OnLevelFail();
  game.engine.runFor(1.1);
  EXPECT_TRUE(game.dialog(3).activeFlag());
  EXPECT_EQ(game.gm().GameOverTitile->sprite.name, "") << "a hazard keeps the scene's title";

  game.gm().Retry();
  EXPECT_EQ(stored(game::keys::kLevelNumber), 4);
  EXPECT_EQ(stored(game::keys::unlockKey(0, 4)), 0);
  game.finishLoading();
  EXPECT_EQ(game.gm().LevelNumber, 3);
}

TEST_F(LevelOutcomeTest, TheLastLevelUnlocksNothingAndItsRetryStoresTen) {
  game.start(10);
  // A reference of its own, taken before the completion, so that false below means the arrow is
  // gone and not just that the manager let go of it.
  auto arrow = game.gm().ArrowIndicator;
  complete();
  EXPECT_TRUE(game.dialog(2).activeFlag());
  EXPECT_FALSE(game.dialog(1).activeFlag());
  EXPECT_FALSE(arrow);
  EXPECT_EQ(stored(game::keys::kLevelNumber), 10);
  // Index 10 would be an eleventh level. hasKey() is asked because an absent key and a stored 0
  // both read as 0.
  EXPECT_FALSE(game.prefs().hasKey(game::keys::unlockKey(0, 10)));

  // 10 is already stored, so a retry that wrote nothing would pass unnoticed; 3 makes the write
  // visible.
  game.prefs().writeInt(game::keys::kLevelNumber, 3);
  game.gm().Retry();
  EXPECT_EQ(stored(game::keys::kLevelNumber), 10);
}

TEST_F(LevelOutcomeTest, MenuWithoutAMainMenuSceneReloadsThisOneAndSaysSo) {
  game.start(2);
  game.gm().Menu();
  game.finishLoading();
  EXPECT_TRUE(blz::Log::contains(
      "there is no scene \"MainMenu\" in the build list; reloading \"GamePlay\""));
  EXPECT_EQ(game.gm().LevelNumber, 1);
}

TEST_F(LevelOutcomeTest, PauseFreezesTheLevelAndResumeGivesItBack) {
  game.start(1);
  const float before = game.gm().gameTime;
  game.gm().Pause();
  EXPECT_EQ(game.gm().gameStatus, GameStatus::Pause);
  EXPECT_TRUE(game.dialog(0).activeFlag());
  EXPECT_FALSE(game.gm().hud->activeFlag());
  EXPECT_TRUE(game.engine.service<blz::Listener>().paused());
  game.engine.runFrames(30);
  // Exact equality is right here, as a frozen frame takes nothing at all off the clock.
  EXPECT_EQ(game.gm().gameTime, before);

  game.gm().Resume();
  EXPECT_EQ(game.gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_FALSE(game.dialog(0).activeFlag());
  EXPECT_TRUE(game.gm().hud->activeFlag());
  EXPECT_FALSE(game.engine.service<blz::Listener>().paused());
  game.engine.runFrames(2);
  EXPECT_LT(game.gm().gameTime, before);
}

TEST_F(LevelOutcomeTest, PauseDuringAPendingCallAndResumeWhilePlayingDoNothing) {
  game.start(1);
  game.gm().Resume();
  EXPECT_EQ(game.engine.time().scale(), 1);
  game.gm().gameStatus = GameStatus::Pause;  // as while an emergency call is pending
  game.gm().Pause();
  EXPECT_FALSE(game.dialog(0).activeFlag());
  // The status was set by hand, which leaves time running; a scale of 0 here could come just from
  // Pause() acting when it must not.
  EXPECT_EQ(game.engine.time().scale(), 1);
}

}  // namespace
