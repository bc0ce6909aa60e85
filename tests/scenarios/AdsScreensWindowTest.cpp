// The local ad network's house ads drawn over the "GamePlay" scene at 1280x720 through a real
// GL context (SDL's offscreen driver): the banner over the pause panel, an interstitial and a
// rewarded video. Each frame is kept in the build folder's test-screenshots/ads/ and checked
// for the ad's badge and close button standing on top.
#include <gtest/gtest.h>

#include <string>

#include "GamePlayFlow.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/render/RgbaImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "support/GlContext.h"

namespace {

const blz::Color kBadge{0.98f, 0.71f, 0.15f, 1};
const blz::Color kClose{0.15f, 0.17f, 0.22f, 1};

class AdScreens : public GamePlayFlow {
 protected:
  AdScreens() : GamePlayFlow(true, "fill") { run.answerTheAdsQuestion(); }
  void SetUp() override {
    BLZ_NEEDS_GL(run.drawing(), "no OpenGL context here");
    run.engine.setHeadless(true);
    start(1);
    ASSERT_TRUE(untilTheAdsHaveLoaded()) << "the ads never loaded";
  }
  blz::Button& closeButton() {
    return *run.engine.find("Ads/FullScreen/Close")->component<blz::Button>();
  }

  void shoot(const std::string& name,
             const std::vector<std::pair<std::string, blz::Color>>& elements) {
    blz::RgbaImage frame;
    shootAndCheck("ads", name, elements, 0.2f, frame);
  }
};

TEST_F(AdScreens, TheBannerStandsAcrossTheTopOfThePausePanel) {
  gm().gameStatus = game::GameStatus::GamePlaying;
  gm().Pause();
  run.frames(2);
  shoot("ad_banner", {{"Ads/Banner/Strip/AdBadge", kBadge}});
}

TEST_F(AdScreens, AnInterstitialCoversTheScreenWithItsCountdownThenItsClose) {
  game::AdsManager::instance->showAd(game::adLocation::LevelComplete);
  run.frames(2);
  shoot("ad_interstitial", {{"Ads/FullScreen/Card/AdBadge", kBadge}});
  EXPECT_FALSE(closeButton().interactable);
  ASSERT_TRUE(run.until([&] { return closeButton().interactable; }, 6)) << "the countdown stuck";
  shoot("ad_interstitial_close", {{"Ads/FullScreen/Close", kClose}});
}

TEST_F(AdScreens, ARewardedVideoShowsItsCountdownAndProgress) {
  gm().WatchVideo();
  tap("ActualGame/Dialogs/WatchVideo/Card/Yes");
  ASSERT_TRUE(run.until([&] { return run.exists("Ads/FullScreen/Progress/Done"); }, 2));
  run.frames(300);  // 5 s of the video
  shoot("ad_rewarded", {{"Ads/FullScreen/Card/AdBadge", kBadge}});
  EXPECT_TRUE(run.onScreen("Ads/FullScreen/Progress/Done"));
}

}  // namespace
