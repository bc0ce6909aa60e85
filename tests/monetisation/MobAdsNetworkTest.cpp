/*
 * Runs the MobAdsNetwork component in a headless engine and checks what reaches the ad network:
 * initialise calls, loads by unit, overlay state and log texts. Most tests add the adapter, run a
 * frame so that it starts, call InitializeAds, then let simulated time pass before they ask to
 * show anything. With the rig's settings, initialisation takes 0.5 s and a load 1 s more, so a run
 * of 2 s covers both. The consent answer in the preference store gates all of this, and the rig
 * stores one before a test body begins.
 */
#include "common/PreferenceKeys.h"
#include "monetisation/MobAdsNetwork.h"

#include <gtest/gtest.h>

#include "monetisation/AdRig.h"
#include "monetisation/NewBehaviourScript.h"

namespace game {
namespace {

using blz::AdFormat;
using blz::Log;

// Panels start inactive, so an active flag seen later in a test can only come from the adapter.
class MobAdsNetworkTest : public AdRig {
 protected:
  // A panel the rewarded video brings up (no internet, the permission question), shut.
  blz::SceneObject& hiddenPanel(const std::string& name) {
    blz::SceneObject& panel = engine.createObject(name);
    panel.setActive(false);
    return panel;
  }
};

// The second InitializeAds must not add a second retry beside the waiting one; the count of one
// initialise call at the end shows that it did not.
TEST_F(MobAdsNetworkTest, AnOfflineStartInitialisesOnceAtTheFirstRetryAfterTheInternetIsBack) {
  setOnline(false);
  MobAdsNetwork& adapter = addAdapter();
  engine.runFrame();
  adapter.InitializeAds();
  adapter.InitializeAds();
  EXPECT_TRUE(adapter.initializedCalled) << "one retry waits";
  engine.runFor(12);
  setOnline(true);
  EXPECT_EQ(ads.initialiseCalls(), 0);
  // 12 s and 2.9 s make 14.9 s, just short of the retry at 15 s; the next 0.2 s passes it. Coming
  // back online does not itself start anything.
  engine.runFor(2.9);
  EXPECT_EQ(ads.initialiseCalls(), 0);
  engine.runFor(0.2);
  EXPECT_EQ(ads.initialiseCalls(), 1) << "at the retry of 15 s";
  engine.runFor(1);
  EXPECT_TRUE(adapter.initialized);
  EXPECT_EQ(adapter.interstitialCounter, 0);
  // Long enough for a left-over retry to show itself as a second initialise call.
  engine.runFor(10);
  EXPECT_EQ(ads.initialiseCalls(), 1);
}

TEST_F(MobAdsNetworkTest, APackageNameIsCheckedOnTheFirstFrame) {
  MobAdsNetwork& adapter = addAdapter();
  engine.runFrame();
  EXPECT_TRUE(Log::contains("Package Name IS :com.blazeline.firerescue"));
  // A later adapter in the same engine removes itself, so this one gets its own engine. Its
  // PackageName keeps the default, which brings the message.
  blz::Engine fresh;  // a new run
  // The rig's store is passed on, so the new run finds the consent question already answered.
  fresh.setService<blz::PreferenceStore>(&prefs);
  fresh.createObject("AdNetwork").addComponent<MobAdsNetwork>();
  fresh.runFrame();
  EXPECT_TRUE(Log::contains("Enter a valid package name in inspector view!"));
  (void)adapter;
}

TEST_F(MobAdsNetworkTest, RequestsAskForNonPersonalisedAdsUnlessThePlayerAgreed) {
  MobAdsNetwork& adapter = addAdapter();
  engine.runFrame();
  EXPECT_TRUE(adapter.CreateAdRequest().nonPersonalised());
  adapter.InitializeAds();
  EXPECT_EQ(ads.personalisedConsent(), false);
  // CreateAdRequest reads the stored answer at the time of the call, so the next request changes
  // without a restart of the adapter.
  prefs.writeInt(game::keys::kConsentSet, 1);
  EXPECT_FALSE(adapter.CreateAdRequest().nonPersonalised());
  EXPECT_EQ(adapter.CreateAdRequest().keywords(), std::vector<std::string>{"game"});
  // No time has run since the first InitializeAds, so that initialisation is still under way; the
  // changed consent must reach the network all the same.
  adapter.InitializeAds();
  EXPECT_EQ(ads.personalisedConsent(), true);
}

TEST_F(MobAdsNetworkTest, TheStartUpComponentInitialisesAndNeverWritesConsent) {
  addAdapter();
  engine.createObject("Start").addComponent<NewBehaviourScript>();
  engine.runFrame();
  EXPECT_EQ(ads.initialiseCalls(), 1);
  EXPECT_EQ(prefs.readInt(game::keys::kConsentSet), 0) << "the player's answer stays";
}

// Before the player has answered the personalised-ads question nothing is asked of the
// network, not even a banner; the answer starts the ads.
TEST_F(MobAdsNetworkTest, NothingIsAskedForBeforeThePlayerAnswers) {
  // This store has no consent entry at all, which differs from a stored 0. It has to replace the
  // rig's answered store before the first frame.
  blz::PreferenceStore unanswered;
  engine.setService<blz::PreferenceStore>(&unanswered);
  MobAdsNetwork& adapter = addAdapter();
  engine.createObject("Start").addComponent<NewBehaviourScript>();
  engine.runFrame();
  adapter.showBanner();
  adapter.ShowInterstitial();
  // 3 s would be ample for initialisation and a load (1.5 s), so the zeros below mean that nothing
  // was asked, not that an answer is pending.
  engine.runFor(3);
  EXPECT_EQ(ads.initialiseCalls(), 0);
  EXPECT_TRUE(ads.loads().empty());
  EXPECT_FALSE(ads.overlay().bannerShown());

  // 0 is an answer too: the entry's presence opens the way to the network, and its value decides
  // on personalised ads. Writing it starts nothing until InitializeAds is called again.
  unanswered.writeInt(game::keys::kConsentSet, 0);
  adapter.InitializeAds();
  engine.runFor(3);
  EXPECT_EQ(ads.initialiseCalls(), 1);
  EXPECT_FALSE(ads.loads().empty());
  EXPECT_TRUE(ads.overlay().bannerShown()) << "the banner asked for before comes now";
}

TEST_F(MobAdsNetworkTest, ABannerHiddenBeforeItsLoadEndsStaysHidden) {
  MobAdsNetwork& adapter = addAdapter();
  engine.runFrame();
  adapter.InitializeAds();
  engine.runFor(0.6);  // initialised; the banner is loading
  adapter.HideBanner();
  // The load ends about 1.5 s after InitializeAds and this run reaches 2.1 s. Hiding does not
  // cancel the load; it only keeps the finished banner off the screen, so showBanner later needs
  // no new load.
  engine.runFor(1.5);
  EXPECT_TRUE(MobAdsNetwork::bannerView->isLoaded());
  EXPECT_TRUE(Log::contains("HandleAdLoaded event received"));
  EXPECT_FALSE(ads.overlay().bannerShown());
  adapter.showBanner();
  engine.runFrame();
  EXPECT_TRUE(ads.overlay().bannerShown());
}

// The view made before initialisation must be destroyed when its replacement is made, or two
// banners would be alive at once.
TEST_F(MobAdsNetworkTest, ABannerAskedForBeforeInitialisationIsReplacedWhenItCompletes) {
  MobAdsNetwork& adapter = addAdapter();
  engine.runFrame();
  adapter.showBanner();
  auto early = MobAdsNetwork::bannerView.get();
  ASSERT_TRUE(early);
  adapter.InitializeAds();
  engine.runFor(0.6);
  EXPECT_NE(MobAdsNetwork::bannerView.get(), early);
  EXPECT_EQ(early->state(), blz::AdState::Destroyed);
}

TEST_F(MobAdsNetworkTest, InterstitialsGoRoundTheirUnitsOneShowingAtATime) {
  MobAdsNetwork& adapter = addAdapter();
  engine.runFrame();
  adapter.InitializeAds();
  engine.runFor(2);
  // Two showings are enough to wrap round two units: initialisation loads unitA, the first close
  // loads unitB and the second close loads unitA again, so two showings make three loads.
  for (int i = 0; i < 2; ++i) {
    adapter.ShowInterstitial();
    ASSERT_TRUE(ads.fullScreenShowing());
    closeFullScreenAd();
    // The close has started the next load, which takes 1 s; without this wait the next
    // ShowInterstitial would find nothing ready.
    engine.runFor(1.1);
  }
  EXPECT_EQ(loadsOf(AdFormat::Interstitial), (std::vector<std::string>{"unitA", "unitB", "unitA"}));
  EXPECT_TRUE(Log::contains("HandleInterstitialClosed event received"));
}

TEST_F(MobAdsNetworkTest, NoInterstitialLoadedMovesToTheNextUnitAndShowsNothing) {
  ads.setSettings(quick(0));
  MobAdsNetwork& adapter = addAdapter();
  engine.runFrame();
  adapter.InitializeAds();
  engine.runFor(2);
  EXPECT_TRUE(Log::contains("HandleInterstitialFailedToLoad event received with message: No fill"));
  adapter.ShowInterstitial();
  EXPECT_FALSE(ads.fullScreenShowing());
  // The failed load has not moved on by itself; ShowInterstitial did. unitB is listed although no
  // frame has run since, because a load is recorded when it is asked for.
  EXPECT_EQ(loadsOf(AdFormat::Interstitial), (std::vector<std::string>{"unitA", "unitB"}));
}

// With an empty list there is no unit to pick, so both the load after initialisation and the
// showing must pass over it.
TEST_F(MobAdsNetworkTest, AnAdapterWithNoInterstitialUnitsLoadsAndShowsNone) {
  MobAdsNetwork& adapter = addAdapter({});
  engine.runFrame();
  adapter.InitializeAds();
  engine.runFor(2);
  adapter.ShowInterstitial();
  engine.runFor(2);
  EXPECT_FALSE(ads.fullScreenShowing());
  EXPECT_TRUE(loadsOf(AdFormat::Interstitial).empty());
}

// The callbacks of a rewarded request, and how often each ran.
struct Outcome {
  int success = 0;
  int fail = 0;
};

TEST_F(MobAdsNetworkTest, ARewardedAdClosedEarlyGrantsNothingAndWatchedGrantsOnce) {
  MobAdsNetwork& adapter = addAdapter();
  auto& check = hiddenPanel("CheckInternet");
  auto& permission = hiddenPanel("Permission");
  engine.runFrame();
  adapter.InitializeAds();
  engine.runFor(2);
  Outcome outcome;
  // The callbacks count into outcome by reference, and ShowRewardedAd keeps them past its own
  // return, so outcome has to live until the ad has closed.
  auto ask = [&] {
    adapter.ShowRewardedAd([&] { ++outcome.success; }, [&] { ++outcome.fail; }, &check,
                           &permission);
  };
  ask();
  EXPECT_TRUE(permission.activeFlag()) << "only the permission panel";
  EXPECT_FALSE(check.activeFlag());
  // ShowRewardedAd has only opened the permission panel; the video starts with this second call
  // and reports to the callbacks given before.
  adapter.ShowRewardedVideo();
  // About half a second of a 3 s video.
  engine.runFrames(30);
  ads.overlay().closeClicked();  // early
  engine.runFrames(3);
  EXPECT_EQ(outcome.success, 0);
  // Closing early is not a failure: neither callback runs.
  EXPECT_EQ(outcome.fail, 0);
  EXPECT_EQ(MobAdsNetwork::rewardedAd->state(), blz::AdState::Loading) << "a new one at once";
  engine.runFor(1.1);
  ask();
  adapter.ShowRewardedVideo();
  // Waits out the 3 s before it closes, so the reward is earned first and the close must not grant
  // it again.
  closeFullScreenAd();
  EXPECT_EQ(outcome.success, 1);
  EXPECT_EQ(outcome.fail, 0);
  EXPECT_TRUE(Log::contains("RewardedAdClosed event received"));
}

TEST_F(MobAdsNetworkTest, NoRewardedAdReadyShowsTheCheckPanelAndFailsAtOnce) {
  setOnline(false);
  MobAdsNetwork& adapter = addAdapter();
  auto& check = hiddenPanel("CheckInternet");
  auto& permission = hiddenPanel("Permission");
  engine.runFrame();
  Outcome outcome;
  adapter.ShowRewardedAd([&] { ++outcome.success; }, [&] { ++outcome.fail; }, &check, &permission);
  EXPECT_TRUE(check.activeFlag());
  EXPECT_FALSE(permission.activeFlag());
  // No frame has run since the request, so the fail callback was called from within
  // ShowRewardedAd.
  EXPECT_EQ(outcome.fail, 1);
  EXPECT_FALSE(Log::contains("Rewarded ad is not ready yet")) << "there was none at all";
}

// A rewarded load that fails tries again after 1 s, then 2, 4... up to 60 s, not at once.
TEST_F(MobAdsNetworkTest, AFailedRewardedLoadIsRetriedAfterAGrowingDelay) {
  ads.setSettings(quick(0));
  MobAdsNetwork& adapter = addAdapter();
  // Set before initialisation, so that rewarded loads are the only ones made.
  adapter.intersitialUsed = adapter.bannerUsed = false;
  engine.runFrame();
  adapter.InitializeAds();
  engine.runFor(0.6);  // the first load starts; each answer takes 1 s
  // Loads at 0, 2 (1 s wait), 5 (2 s), 10 (4 s), 19 (8 s) seconds after the first.
  engine.runFor(19.5);
  EXPECT_EQ(loadsOf(AdFormat::Rewarded).size(), 5u);
  // The fifth load is still under way at this point, so 16 s is the wait that its failure will
  // use; the fourth failure waited 8 s and doubled the value.
  EXPECT_EQ(adapter.rewardedRetryDelay(), 16);
  engine.runFor(600);
  EXPECT_EQ(adapter.rewardedRetryDelay(), MobAdsNetwork::kMostRewardedRetrySeconds);
  EXPECT_TRUE(Log::contains("RewardedAdFailedToLoad event received with message: No fill"));
  ads.setSettings(quick());
  // Covers the longest wait of 60 s and the 1 s load. A load that succeeds puts the delay back to
  // its first value.
  engine.runFor(62);
  EXPECT_TRUE(MobAdsNetwork::rewardedAd->isLoaded());
  EXPECT_EQ(adapter.rewardedRetryDelay(), MobAdsNetwork::kFirstRewardedRetrySeconds);
}

TEST_F(MobAdsNetworkTest, ALaterCopyRemovesItselfAndTheStoreLinkNamesThePackage) {
  MobAdsNetwork& first = addAdapter();
  engine.runFrame();
  // The returned reference is ignored on purpose: this copy is gone after the next frame, and
  // instance must still name the first.
  addAdapter();
  engine.runFrame();
  EXPECT_EQ(MobAdsNetwork::instance.get().get(), &first);
  EXPECT_EQ(engine.findComponents<MobAdsNetwork>().size(), 1u);
  first.RateUs();
  EXPECT_EQ(run.openedLinks,
            std::vector<std::string>{
                "https://play.google.com/store/apps/details?id=com.blazeline.firerescue"});
}

}  // namespace
}  // namespace game
