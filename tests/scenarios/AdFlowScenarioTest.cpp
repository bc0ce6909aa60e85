// The ads a player meets on the real "GamePlay" scene with the local network filling every
// request: what the loading panel says around its interstitial.
#include <gtest/gtest.h>

#include <string>

#include "GamePlayFlow.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

class AdFlowScenario : public GamePlayFlow {
 protected:
  AdFlowScenario() : GamePlayFlow(false, "fill") { run.answerTheAdsQuestion(); }
  void SetUp() override {
    start(1);
    ASSERT_TRUE(untilTheAdsHaveLoaded()) << "the ads never loaded";
  }
  blz::AdNetwork& ads() { return run.engine.service<blz::AdNetwork>(); }
  std::string loadingTitle() { return gm().LoadingTitile->sprite.name; }
  // Closes the interstitial or video on screen as soon as its close button works.
  void closeTheAd() {
    const auto closes = [&] {
      const blz::SceneObject* close = run.engine.find("Ads/FullScreen/Close");
      return close && close->component<blz::Button>()->interactable;
    };
    ASSERT_TRUE(run.until(closes, 20)) << "the ad cannot be closed";
    ASSERT_TRUE(run.click("Ads/FullScreen/Close"));
    run.frames(1);
  }
};

// The loading panel says an ad is coming while it waits for the interstitial, and says only
// that it loads once the player has closed the ad.
TEST_F(AdFlowScenario, LoadingAdLeavesTheLoadingPanelWhenTheAdCloses) {
  const std::string plain = loadingTitle();
  gm().Menu();
  run.frames(1);
  EXPECT_EQ(loadingTitle(), gm().LoadingAd.name);
  ASSERT_TRUE(run.until([&] { return ads().fullScreenShowing(); }, 3));
  EXPECT_EQ(loadingTitle(), gm().LoadingAd.name);
  closeTheAd();
  EXPECT_FALSE(ads().fullScreenShowing());
  EXPECT_EQ(loadingTitle(), plain);
}

}  // namespace
