// The main menu's ad test panel (F8) on the real content, with ads served: its buttons drive
// the ad network adapter and its stand-alone rewarded video plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetisation/BannerStatus.h"
#include "monetisation/MobAdsNetwork.h"
#include "platform/ads/AdNetwork.h"
#include "support/ProgramSetUp.h"

namespace {

const std::string kPanel = "AdTestPanel/Panel";

class AdTestPanel : public ::testing::Test {
 protected:
  AdTestPanel() : run(support::asTheProgram({.adsMode = "fill"})) {}
  void SetUp() override {
    run.answerTheAdsQuestion();
    run.load("MainMenu");
  }
  void TearDown() override { EXPECT_EQ(support::TestRun::errors(), std::vector<std::string>{}); }

  void tap(const std::string& button) {
    ASSERT_TRUE(run.click(kPanel + "/Card/" + button)) << button;
    run.frames(1);
  }
  blz::AdNetwork& ads() { return run.engine.service<blz::AdNetwork>(); }

  support::TestRun run;
};

TEST_F(AdTestPanel, F8OpensItsButtonsDriveTheAdapterAndItsVideoPlaysForNothing) {
  EXPECT_FALSE(run.active(kPanel));
  run.pressKey(SDL_SCANCODE_F8);
  ASSERT_TRUE(run.onScreen(kPanel + "/Card"));

  tap("HideBanner");
  EXPECT_EQ(game::MobAdsNetwork::instance->statusOfBanner, game::BannerStatus::Hide);
  tap("ShowBanner");
  EXPECT_EQ(game::MobAdsNetwork::instance->statusOfBanner, game::BannerStatus::Show);

  ASSERT_TRUE(run.until([&] { return game::MobAdsNetwork::instance->initialized; }, 10));
  run.seconds(3);  // the first interstitial and the panel's own video have loaded
  tap("Interstitial");
  ASSERT_TRUE(ads().fullScreenShowing()) << "an interstitial";
  ASSERT_TRUE(run.closeAd());

  tap("Rewarded");
  ASSERT_TRUE(ads().fullScreenShowing()) << "the stand-alone rewarded video";
  ASSERT_TRUE(run.closeAd());
  EXPECT_TRUE(run.until([] { return support::TestRun::logged("onSuccess: MM"); }, 1));

  tap("Close");
  EXPECT_FALSE(run.active(kPanel));
}

}  // namespace
