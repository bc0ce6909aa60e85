// A level of the real "GamePlay" scene with ads from the local ad network: the rewarded video
// that refills the hearts, and the placements of the level's outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamePlayFlow.h"
#include "missions/CheckTriggers.h"
#include "platform/ads/AdNetwork.h"

namespace {

using Events = std::vector<std::string>;

// Runs levels with ads being filled. The ads question is answered in the constructor, before
// start() loads a level, so that requests can go out during the run.
class AdsScenario : public GamePlayFlow {
 protected:
  AdsScenario() : GamePlayFlow(false, "fill") { run.answerTheAdsQuestion(); }
  blz::AdNetwork& ads() { return run.engine.service<blz::AdNetwork>(); }
  float timeScale() { return run.engine.time().scale(); }
  // The ads are loaded 0.5 s (start) + 1 s (answers) into the run.
  void startWithAdsLoaded(int level) {
    start(level);
    // 100 frames at 60 a second are about 1.67 s, just past the 1.5 s the ads need.
    run.frames(100);
  }
};

TEST_F(AdsScenario, TheRewardedVideoRefillsTheHeartsOncePerLevel) {
  startWithAdsLoaded(1);
  // Starts below the full 3 hearts, so that the refill can be seen.
  game::CheckTriggers::instance->HealthCounter = 1;
  gm().WatchVideo();
  EXPECT_TRUE(run.active("ActualGame/Dialogs/WatchVideo"))
      << "a video is ready: the question alone";
  EXPECT_FALSE(run.active("ActualGame/Dialogs/NoVideo"));
  EXPECT_EQ(timeScale(), 0);
  tap("ActualGame/Dialogs/WatchVideo/Card/Yes");
  ASSERT_TRUE(ads().fullScreenShowing());
  EXPECT_TRUE(run.onScreen("Ads/FullScreen/Close"));
  ASSERT_TRUE(run.closeAd());
  run.frames(2);
  EXPECT_EQ(game::CheckTriggers::instance->HealthCounter, 3);
  EXPECT_TRUE(run.active("ActualGame/Dialogs/Rewarded"));
  EXPECT_FALSE(run.active("ActualGame/Dialogs/WatchVideo"));
  EXPECT_EQ(timeScale(), 0) << "held until the reward panel's OK";
  tap("ActualGame/Dialogs/Rewarded/Card/OK");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(gm().WatchVideoBtn->activeFlag()) << "once per level";
  EXPECT_TRUE(run.logged("RewardedAdClosed event received"));
}

TEST_F(AdsScenario, AVideoClosedEarlyGrantsNothingAndLeavesTheQuestionOpen) {
  startWithAdsLoaded(1);
  game::CheckTriggers::instance->HealthCounter = 1;
  gm().WatchVideo();
  tap("ActualGame/Dialogs/WatchVideo/Card/Yes");
  run.frames(60);
  // Clicked directly after 60 frames, about a second into the video, so that it closes before its
  // end. The hearts then stay at 1 and the offer's button remains for another try.
  ASSERT_TRUE(run.click("Ads/FullScreen/Close"));
  run.frames(3);
  EXPECT_FALSE(ads().fullScreenShowing());
  EXPECT_EQ(game::CheckTriggers::instance->HealthCounter, 1);
  EXPECT_TRUE(run.active("ActualGame/Dialogs/WatchVideo"));
  tap("ActualGame/Dialogs/WatchVideo/Card/No");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(gm().WatchVideoBtn->activeFlag());
}

TEST_F(AdsScenario, CompletionShowsTheBannerAndAnInterstitialThatHoldsTheGameUntilClosed) {
  startWithAdsLoaded(1);
  EXPECT_FALSE(ads().overlay().bannerShown()) << "hidden during play";
  // The level is ended without being driven, so the playing status is set by hand first.
  gm().gameStatus = game::GameStatus::GamePlaying;
  gm().OnLevelComplete();
  run.seconds(2.1);
  EXPECT_TRUE(ads().overlay().bannerShown());
  ASSERT_TRUE(ads().fullScreenShowing());
  EXPECT_EQ(timeScale(), 0);
  // Compares the whole list, so an extra, missing or reordered report fails. Each entry reads
  // scene/event/parameter, and the banner's hiding comes before the level's start.
  EXPECT_EQ(run.events(),
            (Events{"GamePlay/Banner/Hide Banner", "GamePlay/GamePlayStartWithLevel/Level = 1",
                    "GamePlay/LevelCompleted/=1", "GamePlay/Interstitial/Level Complete"}));
  // Closing the ad is what sets time going again: the scale was 0 while it showed and must be 1
  // before the card's buttons are used.
  ASSERT_TRUE(run.closeAd());
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(run.onScreen("ActualGame/Dialogs/LevelComplete/Card/Next"));
  // The first-play tips of a level ended this early are still up over the card.
  run.object("ActualGame/Dialogs/Tips/Prompt").setActive(false);
  tap("ActualGame/Dialogs/LevelComplete/Card/Next");
  run.seconds(2.1);
  EXPECT_TRUE(ads().fullScreenShowing()) << "the loading placement";
  // Both interstitials look alike to fullScreenShowing(), so the last event tells this one from
  // the one shown on completion.
  EXPECT_EQ(run.events().back(), "GamePlay/Interstitial/Loading");
}

}  // namespace
