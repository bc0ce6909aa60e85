/*
 * Tests the ad network directly, without the game's adapter and without initialising it first. A
 * load is answered by a worker thread once its latency has passed in engine time; listeners run on
 * that worker, and engine.post carries their work to the main thread's next frame. A full-screen
 * ad stops game time and takes the keys until it is closed, which the tests do through the real
 * close button or the back key. Two further suites read ad settings and house ads from files in a
 * scratch folder.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/DisplayCutout.h"
#include "platform/ui/UiLayoutPass.h"
#include "platform/ui/UiSystem.h"
#include "support/ScratchFolder.h"

namespace blz {
namespace {

AdSettings quick() {
  AdSettings s;
  s.latencySeconds = 1;
  s.interstitialCloseSeconds = 2;
  s.rewardedSeconds = 3;
  return s;
}

// A headless engine with input, the UI, a device and the ad network.
struct AdNetworkTest : ::testing::Test {
  // The fixture's members are built before SetUp runs, so this also clears whatever their
  // installation logged, besides the texts of earlier tests.
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
  }
  // Records the events an ad raises, in order, as the main thread receives them.
  void record(AdUnit& ad) {
    for (AdEvent e : {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening,
                      AdEvent::FailedToShow, AdEvent::EarnedReward, AdEvent::Closed})
      ad.listen(e, [this, e](const AdEventInfo& info) {
        // Listeners run on the worker, so the event is copied and posted. received is then touched
        // on the main thread alone and needs no lock, but an event appears in it one frame after
        // it was raised.
        engine.post([this, e, info] { received.push_back({e, info}); });
      });
  }
  std::vector<AdEvent> events() const {
    std::vector<AdEvent> out;
    for (const auto& [e, info] : received) out.push_back(e);
    return out;
  }
  // Goes through the UI's own click handling. False means that there is no close button or that
  // the click was not taken.
  bool clickClose() {
    SceneObject* close = engine.find("Ads/FullScreen/Close");
    return close && engine.service<UiSystem>().click(*close);
  }

  // Declared first because the members below are installed into it in this order, and destroyed
  // last because members go in reverse.
  Engine engine;
  Input& input = InputSystem::install(engine, true).input();
  Device& device = Device::install(engine, {.headless = true});
  UiSystem& ui = UiSystem::install(engine);
  AdNetwork& ads = AdNetwork::install(engine, quick());
  std::vector<std::pair<AdEvent, AdEventInfo>> received;
};

TEST_F(AdNetworkTest, EventsAreRaisedOnTheWorkerAndHandledOnTheMainThreadAFrameLater) {
  const auto main = std::this_thread::get_id();
  std::thread::id raisedOn;
  std::thread::id handledOn;
  auto banner = ads.createBanner("unit", BannerSize::FullWidth, BannerPosition::Top);
  banner->listen(AdEvent::Loaded, [&](const AdEventInfo&) {
    raisedOn = std::this_thread::get_id();
    engine.post([&] { handledOn = std::this_thread::get_id(); });
  });
  banner->load(AdRequest().addKeyword("game"));
  // A frame is 1/60 s, so 59 frames fall just short of the 1 s latency and the 60th reaches it.
  engine.runFrames(59);
  EXPECT_FALSE(banner->isLoaded()) << "one second of latency";
  engine.runFrame();
  EXPECT_TRUE(banner->isLoaded());
  EXPECT_NE(raisedOn, main);
  // A default thread id stands for no thread: the ad already counts as loaded, yet the posted call
  // has not run.
  EXPECT_EQ(handledOn, std::thread::id()) << "the main thread has its queue at the next frame";
  engine.runFrame();
  EXPECT_EQ(handledOn, main);
}

TEST_F(AdNetworkTest, LoadsFailAsTheSettingsAndTheInternetSay) {
  struct Case {
    const char* mode;
    bool offline;
    // Empty for the case that loads; otherwise the exact text that FailedToLoad must carry.
    const char* message;
  };
  for (const Case& c : {Case{"fill", false, ""}, Case{"nofill", false, "No fill"},
                        Case{"fail", false, "Internal error"},
                        Case{"fill", true, "Network error: no internet connection"}}) {
    SCOPED_TRACE(std::string(c.mode) + (c.offline ? " offline" : ""));
    AdSettings s = quick();
    s.applyMode(c.mode);
    ads.setSettings(s);
    // Set anew for each case, as the device keeps its state between them. The last case shows that
    // being offline beats a mode that would fill.
    device.setReachability(c.offline ? Reachability::None : Reachability::LocalNetwork);
    received.clear();
    auto ad = ads.createInterstitial("unit");
    record(*ad);
    ad->load(AdRequest());
    // 60 frames for the latency, one for the posted event to arrive and one to spare.
    engine.runFrames(62);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, *c.message ? AdEvent::FailedToLoad : AdEvent::Loaded);
    EXPECT_EQ(received[0].second.message, c.message);
  }
}

// applyMode replaces the 1 s latency set just before it; 7.9 s and 8.1 s bracket the new one.
TEST_F(AdNetworkTest, SlowModeAnswersAfterEightSeconds) {
  AdSettings s = quick();
  s.applyMode("slow");
  ads.setSettings(s);
  auto ad = ads.createRewarded("unit");
  ad->load(AdRequest());
  engine.runFor(7.9);
  EXPECT_FALSE(ad->isLoaded());
  engine.runFor(0.2);
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(AdNetworkTest, AReloadDropsTheEarlierAnswerAndADestroyedAdRaisesNothing) {
  auto ad = ads.createInterstitial("unit");
  record(*ad);
  ad->load(AdRequest());
  engine.runFor(0.5);
  ad->load(AdRequest());
  // Time is now 1.1 s. The first load would have answered at 1 s, but the second, asked for at 0.5
  // s, restarted the wait and is due at 1.5 s.
  engine.runFor(0.6);
  EXPECT_FALSE(ad->isLoaded()) << "the first answer was dropped";
  engine.runFor(0.5);
  EXPECT_TRUE(ad->isLoaded());
  auto gone = ads.createInterstitial("unit");
  record(*gone);
  gone->load(AdRequest());
  // Destroyed with its answer still pending, which must then never reach the listeners.
  gone->destroy();
  engine.runFor(2);
  // A single Loaded covers both halves: the dropped answer raised nothing, and neither did the
  // destroyed ad.
  EXPECT_EQ(events(), std::vector<AdEvent>{AdEvent::Loaded});
}

TEST_F(AdNetworkTest, ARewardedVideoHoldsTheGameAndRewardsOnlyWhenWatchedToTheEnd) {
  for (bool watch : {false, true}) {
    SCOPED_TRACE(watch ? "watched" : "closed early");
    received.clear();
    // Both rounds share one engine, so game time is set running again before the scale is checked.
    engine.time().setScale(1);
    auto ad = ads.createRewarded("unit");
    record(*ad);
    ad->load(AdRequest());
    engine.runFor(1.1);
    ad->show();
    EXPECT_TRUE(ads.fullScreenShowing());
    // Checked before a frame has run: show stops the game at once.
    EXPECT_EQ(engine.time().scale(), 0);
    // 181 frames are the 3 s video and one more for the posted reward to arrive; 30 frames are
    // half a second. The ad must count real frame time, since game time stands still under it.
    engine.runFrames(watch ? 181 : 30);
    const double before = engine.time().gameClock();
    engine.runFrames(5);
    EXPECT_EQ(engine.time().gameClock(), before) << "the game stands still under the ad";
    const bool earned = !received.empty() && received.back().first == AdEvent::EarnedReward;
    EXPECT_EQ(earned, watch) << "the reward comes as the video ends, before it is closed";
    // The button works here even half a second in: unlike an interstitial, a rewarded ad may be
    // closed early, at the price of the reward.
    ASSERT_TRUE(clickClose());
    engine.runFrames(2);
    EXPECT_FALSE(ads.fullScreenShowing());
    EXPECT_EQ(engine.time().scale(), 1);
    const std::vector<AdEvent> expected =
        watch
            ? std::vector{AdEvent::Loaded, AdEvent::Opening, AdEvent::EarnedReward, AdEvent::Closed}
            : std::vector{AdEvent::Loaded, AdEvent::Opening, AdEvent::Closed};
    EXPECT_EQ(events(), expected);
    // A further showing needs a new load.
    EXPECT_FALSE(ad->isLoaded()) << "one showing is all an ad gives";
  }
}

TEST_F(AdNetworkTest, AnInterstitialClosesOnlyAfterItsCountdownAndTheBackKeyClosesIt) {
  auto ad = ads.createInterstitial("unit");
  record(*ad);
  ad->load(AdRequest());
  engine.runFor(1.1);
  ad->show();
  engine.runFrames(2);
  // The result is ignored, because what matters is that the ad is still up afterwards.
  clickClose();
  EXPECT_TRUE(ads.fullScreenShowing()) << "the countdown is not over";
  input.injectKey(SDL_SCANCODE_ESCAPE, true);
  engine.runFrame();
  EXPECT_FALSE(input.backPressed()) << "the keys are the ad's while it is up";
  // Released so that the later injection counts as a new press and not as a key still held.
  input.injectKey(SDL_SCANCODE_ESCAPE, false);
  EXPECT_TRUE(ads.fullScreenShowing());
  // 2 s more, which with the frames already run is past the 2 s countdown.
  engine.runFrames(120);
  input.injectKey(SDL_SCANCODE_ESCAPE, true);
  // Leaves frames for the key to be read, the ad to close and the posted Closed event to arrive.
  engine.runFrames(3);
  EXPECT_FALSE(ads.fullScreenShowing());
  EXPECT_EQ(events(), (std::vector{AdEvent::Loaded, AdEvent::Opening, AdEvent::Closed}));
}

TEST_F(AdNetworkTest, TheBannerIsDrawnOnlyWhileLoadedAndWanted) {
  auto banner = ads.createBanner("unit", BannerSize::FullWidth, BannerPosition::Top);
  banner->load(AdRequest());
  banner->show();
  engine.runFor(0.5);
  EXPECT_FALSE(ads.overlay().bannerShown()) << "still loading";
  banner->hide();
  // 1.5 s in total, past the 1 s load. The later hide wins over the show made while loading, and
  // the load itself goes on.
  engine.runFor(1);
  EXPECT_TRUE(banner->isLoaded());
  EXPECT_FALSE(ads.overlay().bannerShown()) << "hidden before its load ended";
  banner->show();
  engine.runFrame();
  EXPECT_TRUE(ads.overlay().bannerShown());
  EXPECT_TRUE(engine.find("Ads/Banner/Strip"));
  banner->destroy();
  engine.runFrame();
  EXPECT_FALSE(ads.overlay().bannerShown());
}

// On a simulated phone the banner's badge and the ad's close button keep clear of the notch and
// the rounded corners, while the full-screen ad's dim still covers the whole screen.
TEST_F(AdNetworkTest, TheBannerAndTheFullScreenAdKeepToThePhonesSafeArea) {
  DisplayCutout cutout;
  cutout.simulated = true;
  engine.setService<DisplayCutout>(&cutout);
  // A wide phone screen in landscape, set before the ads are shown so that they are laid out for
  // it.
  engine.screen() = {1560, 720};
  const glm::vec4 safe = cutout.safeArea(engine.screen());
  auto banner = ads.createBanner("unit", BannerSize::FullWidth, BannerPosition::Top);
  banner->load(AdRequest());
  banner->show();
  auto ad = ads.createInterstitial("unit");
  ad->load(AdRequest());
  // Both loads run side by side, so one wait serves the banner and the interstitial.
  engine.runFor(1.1);
  ad->show();
  engine.runFrames(2);

  const UiLayoutPass layout(engine);
  // safe holds x, y, width and height, so its far edges are x + z and y + w.
  const auto inSafeArea = [&](const char* path) {
    const UiPixelRect r = layout.find(*engine.find(path))->rect;
    return r.x >= safe.x && r.y >= safe.y && r.x + r.width <= safe.x + safe.z &&
           r.y + r.height <= safe.y + safe.w;
  };
  for (const char* path : {"Ads/Banner/Strip/AdBadge", "Ads/Banner/Strip/Action",
                           "Ads/FullScreen/Close", "Ads/FullScreen/Countdown"})
    EXPECT_TRUE(inSafeArea(path)) << path;
  // The root of the full-screen ad ignores the safe area; if it kept to it, the game would show
  // through at the edges.
  const UiPixelRect dim = layout.find(*engine.find("Ads/FullScreen"))->rect;
  EXPECT_EQ(glm::vec4(dim.x, dim.y, dim.width, dim.height), glm::vec4(0, 0, 1560, 720));
}

TEST(AdSettingsTest, AFileSetsWhatItHasAndABadFieldIsNamedWithItsFile) {
  Log::setEcho(false);
  Log::clear();
  const blz::test::ScratchFolder scratch("ads");
  const auto file = scratch / "blazeline-ads-settings.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // fromFile reads it. One bad field must not cost the good ones beside it.
  std::ofstream(file) << R"({"latencySeconds": 2.5, "fillRate": 7, "noFillMessage": "Empty"})";
  const AdSettings s = AdSettings::fromFile(file);
  EXPECT_EQ(s.latencySeconds, 2.5);
  EXPECT_EQ(s.fillRate, 1) << "out of range keeps the default";
  EXPECT_EQ(s.noFillMessage, "Empty");
  EXPECT_TRUE(
      Log::contains("ad settings " + file.string() +
                    ": field \"fillRate\" should be a number from 0 to 1; using the default"));
  std::filesystem::remove(file);
  // A missing file is no error and gives the defaults, whereas an unknown mode name below throws.
  EXPECT_EQ(AdSettings::fromFile(file).latencySeconds, AdSettings{}.latencySeconds);
  AdSettings m;
  EXPECT_THROW(m.applyMode("sometimes"), std::invalid_argument);
}

TEST(AdCreativesTest, ABadHouseAdIsNamedAndLeftOutAndTheGameAlwaysHasOne) {
  Log::setEcho(false);
  Log::clear();
  const blz::test::ScratchFolder scratch("ads");
  const auto folder = scratch / "creatives";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "a.json") << R"({"headline": "A", "formats": ["banner"]})";
  // The picture's rectangle has a position but no size, which makes the whole house ad invalid.
  std::ofstream(folder / "b.json") << R"({"headline": "B", "picture": [{"at": [0, 0]}]})";
  const AdCreatives some = AdCreatives::fromFolder(folder);
  ASSERT_EQ(some.all().size(), 1u);
  EXPECT_EQ(some.all()[0].id, "a");
  // The one ad left is for banners only, yet a rewarded request still gets index 0, so a caller
  // always has something to draw.
  EXPECT_EQ(some.forFormat(AdFormat::Rewarded), std::vector<std::size_t>{0}) << "a stand-in";
  EXPECT_TRUE(Log::contains("house ad " + (folder / "b.json").string() +
                            ": picture[0].size: expected two numbers [x, y]; it is left out"));
  std::filesystem::remove_all(folder);
  // With the folder gone there is still one ad, so the list is never empty.
  EXPECT_EQ(AdCreatives::fromFolder(folder).all().size(), 1u);
  // Counts the project's own house ads: adding or removing one, or breaking one so that it is left
  // out, changes this number.
  EXPECT_EQ(
      AdCreatives::fromFolder(std::filesystem::path(BLZ_SOURCE_DIR) / "content/ads").all().size(),
      4u);
}

}  // namespace
}  // namespace blz
