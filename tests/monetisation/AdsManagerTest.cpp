/*
 * Runs the placement manager and the ad adapter together on a headless engine and reads the
 * outcome from the ad network's overlay and its list of loads. Most tests first let both objects
 * run until the ads are loaded, then name a placement and run a frame before they look at the
 * banner. Both components are reached through static instances, so a test that builds the pair
 * again has to remove the old one first.
 */
#include "common/PreferenceKeys.h"
#include "monetisation/AdsManager.h"

#include <gtest/gtest.h>

#include "monetisation/AdRig.h"

namespace game {
namespace {

class AdsManagerTest : public AdRig {
 protected:
  // An adapter that has initialised and loaded its ads, and the manager.
  void startBoth() {
    adapter = &addAdapter();
    manager = &addManager();
    // Two seconds cover the 0.5 s of initialising and the 1 s answer to the loads that follow it,
    // so the ads are ready at about 1.5 s.
    engine.runFor(2);
    ASSERT_TRUE(adapter->initialized);
  }
  int bannerLoads() const { return static_cast<int>(loadsOf(blz::AdFormat::Banner).size()); }

  MobAdsNetwork* adapter = nullptr;
  AdsManager* manager = nullptr;
};

TEST_F(AdsManagerTest, PauseShowsTheBannerOnceUntilResumeOrPlay) {
  startBoth();
  manager->showAd(adLocation::GamePlay);
  engine.runFrame();
  EXPECT_FALSE(ads.overlay().bannerShown());
  manager->showAd(adLocation::Pause);
  EXPECT_TRUE(manager->pauseBannerShown());
  engine.runFrame();
  EXPECT_TRUE(ads.overlay().bannerShown());
  // This goes past the manager, whose pause flag stays set, so the next Pause is ignored although
  // no banner is up.
  adapter->HideBanner();
  manager->showAd(adLocation::Pause);  // a second pause without a resume: nothing
  engine.runFrame();
  EXPECT_FALSE(ads.overlay().bannerShown());
  manager->showAd(adLocation::Resume);
  EXPECT_FALSE(manager->pauseBannerShown());
  manager->showAd(adLocation::Pause);
  engine.runFrame();
  EXPECT_TRUE(ads.overlay().bannerShown());
}

TEST_F(AdsManagerTest, EachPlacementDoesWhatItsRowSays) {
  struct Case {
    int placement;
    bool interstitial;
  };
  for (const Case c :
       {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}, Case{4, true}, Case{8, true},
        Case{9, true}, Case{10, true}, Case{11, false}, Case{12, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.placement);
    blz::Log::clear();
    startBoth();
    // With the banner hidden first, one seen after the placement can only come from that
    // placement.
    adapter->HideBanner();
    manager->showAd(static_cast<adLocation>(c.placement));
    engine.runFrame();
    EXPECT_EQ(ads.fullScreenShowing(), c.interstitial);
    EXPECT_EQ(ads.overlay().bannerShown(), c.interstitial) << "banner with the interstitial";
    if (ads.fullScreenShowing()) closeFullScreenAd();
    // One engine serves all rows, so the pair is destroyed and the static instances are cleared;
    // otherwise the next row's components could be taken for later copies and remove themselves.
    engine.destroyNow(adapter->object());
    engine.destroyNow(manager->object());
    MobAdsNetwork::instance = nullptr;
    AdsManager::instance = nullptr;
  }
}

TEST_F(AdsManagerTest, ACompletionWithNoInterstitialReadyShowsTheBannerAndLoadsTheNextUnit) {
  startBoth();
  // Leaves the manager without a ready interstitial: unitA was loaded at the start, and the failed
  // showing moves on to unitB.
  MobAdsNetwork::interstitial->destroy();
  manager->showAd(adLocation::LevelComplete);
  engine.runFrame();
  EXPECT_FALSE(ads.fullScreenShowing());
  EXPECT_TRUE(ads.overlay().bannerShown());
  EXPECT_EQ(loadsOf(blz::AdFormat::Interstitial), (std::vector<std::string>{"unitA", "unitB"}));
}

TEST_F(AdsManagerTest, StoredConsentPanelAsksTheAdapterToInitialiseTwice) {
  prefs.writeInt(game::keys::kConsentPanel, 1);
  addAdapter();
  addManager();
  engine.runFrame();
  EXPECT_EQ(ads.initialiseCalls(), 2);
}

TEST_F(AdsManagerTest, ALaterCopyRemovesItselfAndClaimNeedsAGameplayController) {
  startBoth();
  blz::Ref<AdsManager> second(&addManager());
  engine.runFrame();
  EXPECT_EQ(AdsManager::instance.get().get(), manager);
  EXPECT_FALSE(second) << "destroyed at the end of its first frame";
  auto& reward = engine.createObject("YourRewardIsHere");
  manager->YourRewardIsHere = &reward;
  // A stopped clock makes a Claim that went ahead visible, as the scale has to be still 0
  // afterwards.
  engine.time().setScale(0);
  manager->Claim();
  EXPECT_TRUE(reward.activeFlag()) << "no gameplay controller: nothing";
  EXPECT_EQ(engine.time().scale(), 0);
  manager->ShowRewardedAd();
  EXPECT_FALSE(manager->OnFailReward);
}

}  // namespace
}  // namespace game
