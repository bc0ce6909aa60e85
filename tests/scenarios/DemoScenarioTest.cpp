// The first-run demo in the real "GamePlay" scene, played through its own buttons and a swipe,
// headless, on a run set up like the program's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/PreferenceKeys.h"
#include "gameplay/gameManager.h"
#include "monetisation/MobAdsNetwork.h"
#include "platform/ads/AdNetwork.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"
#include "support/ProgramSetUp.h"
#include "tutorial/CameraSwipeLesson.h"
#include "tutorial/DemoDrive.h"

namespace {

const std::string kHud = "DemoGame/Hud/Screen";
const std::string kPopup = "DemoGame/Popup/Panel";
const std::string kGoal = "DemoGame/Goal";

class DemoScenario : public ::testing::Test {
 protected:
  DemoScenario() : run(support::asTheProgram({.adsMode = "fill"})) {}

  void SetUp() override {
    run.prefs().writeInt(game::keys::kDemo, 0);  // a fresh install
    run.answerTheAdsQuestion();
    run.prefs().writeInt(game::keys::kLevelNumber, 1);
    run.load("GamePlay");
  }
  void TearDown() override { EXPECT_EQ(support::TestRun::errors(), std::vector<std::string>{}); }

  void tap(const std::string& path) {
    // A failed ASSERT leaves only this helper, not the test that called it, so later steps still
    // run and may fail as well.
    ASSERT_TRUE(run.click(path)) << path << " cannot be tapped";
    run.frames(1);
  }
  blz::SceneObject& truck() { return run.object("DemoGame/DemoTruck"); }
  // The drag tells whether the truck is held: at least 10 while it waits for the tap, at least 100
  // once it is in the ring.
  float drag() { return truck().component<blz::RigidBody>()->drag; }

  void startTheEngine() {
    ASSERT_TRUE(run.until([&] { return run.onScreen(kHud + "/TapBtn"); }, 3.5));
    tap(kHud + "/TapBtn");
  }
  // The truck put down rolling slowly into the yellow zone, where it comes to a stop.
  void stopInTheZone() {
    const glm::vec3 zone = run.object("DemoGame/Goal").position();
    truck().setPose(zone + glm::vec3(0, 0.4f, 4), truck().localRotation());
    truck().component<blz::RigidBody>()->setVelocity({0, 0, -1.5f});
    ASSERT_TRUE(
        run.until([&] { return run.component<game::DemoDrive>("DemoGame/Goal").reached(); }, 4));
  }
  void driveIntoTheZone() {
    startTheEngine();
    stopInTheZone();
  }
  std::string page(int number) const { return kHud + "/Pages/Page" + std::to_string(number); }
  // NEXT on each page from `first` on, to the last.
  void readThePages(int first) {
    for (int number = first; number <= kPages; ++number) {
      ASSERT_TRUE(run.until([&] { return run.onScreen(page(number)); }, 1.5)) << number;
      tap(page(number) + "/Next");
    }
  }
  static constexpr int kPages = 7;
  // A finger dragged to and fro across the middle of the screen until `done`.
  bool swipeUntil(const std::function<bool()>& done) {
    auto& input = run.engine.service<blz::Input>();
    const glm::vec2 middle(640, 360);
    input.injectPointer(middle, true);
    float x = 0;
    float step = 30;
    const bool finished = run.until(
        [&] {
          x += step;
          if (x > 300 || x < -300) step = -step;
          input.injectPointer(middle + glm::vec2(x, 0), true);
          return done();
        },
        6);
    input.injectPointer(middle + glm::vec2(x, 0), false);
    run.frames(1);
    return finished;
  }

  support::TestRun run;
};

TEST_F(DemoScenario, AFreshInstallDrivesTheDemoAndNextGoesOnToTheGameForGood) {
  EXPECT_TRUE(run.active("DemoGame"));
  EXPECT_FALSE(run.active("ActualGame"));
  EXPECT_FALSE(game::gameManager::instance);
  EXPECT_TRUE(run.active(kHud));
  EXPECT_FALSE(run.active(kHud + "/TapBtn"));
  ASSERT_TRUE(game::MobAdsNetwork::instance);
  EXPECT_EQ(game::MobAdsNetwork::instance->statusOfBanner, game::BannerStatus::Hide)
      << "no banner over the demo";
  EXPECT_GE(drag(), 10) << "the truck waits for the tap";

  // A lesson whose action the player has done moves on by itself; the others wait for NEXT.
  run.seconds(1.1);
  ASSERT_TRUE(run.onScreen(page(1)));
  startTheEngine();
  auto& input = run.engine.service<blz::Input>();
  input.injectKey(SDL_SCANCODE_W, true);
  EXPECT_TRUE(run.until([&] { return run.onScreen(page(2)); }, 5)) << "driven off: on to steering";
  input.injectKey(SDL_SCANCODE_W, false);
  run.seconds(1);
  EXPECT_TRUE(run.onScreen(page(2))) << "steering waits to be done or read";
  tap(page(2) + "/Next");
  tap(page(3) + "/Next");
  ASSERT_TRUE(run.onScreen(page(4)));
  stopInTheZone();
  EXPECT_GE(drag(), 100) << "held in the zone";
  EXPECT_TRUE(run.onScreen(kHud + "/HereYouGo"));
  EXPECT_TRUE(run.until([&] { return run.onScreen(page(5)); }, 1)) << "parked: on to aiming";
  EXPECT_FALSE(run.active(kHud + "/CameraSwipe")) << "the look round waits for the pages";
  readThePages(5);
  EXPECT_FALSE(run.active(kHud + "/Pages"));
  EXPECT_EQ(run.pref(game::keys::kDemo), 1) << "the pages read count as the demo seen";
  ASSERT_TRUE(run.until([&] { return run.onScreen(kHud + "/CameraSwipe/Card"); }, 0.5));
  const glm::vec3 before = run.object("DemoGame/Camera").position();
  ASSERT_TRUE(swipeUntil([&] { return run.active(kPopup); })) << "the swipe never ended the lesson";
  EXPECT_GT(glm::distance(before, run.object("DemoGame/Camera").position()), 3) << "the view swung";
  EXPECT_FALSE(run.active(kHud));

  tap(kPopup + "/Card/Next");
  run.frames(2);
  EXPECT_EQ(run.pref(game::keys::kDemo), 1);
  EXPECT_TRUE(run.active("ActualGame"));
  EXPECT_FALSE(run.active("DemoGame"));
  ASSERT_TRUE(game::gameManager::instance);
  EXPECT_EQ(game::gameManager::instance->LevelNumber, 0) << "level 1";
  run.load("GamePlay");
  EXPECT_TRUE(run.active("ActualGame")) << "every later start goes straight to the game";
}

// A beginner's way through the action lessons: short taps of the steering keys, and a late
// brake that leaves the truck's nose past the zone's far end while its back stands in it.
TEST_F(DemoScenario, ShortSteeringTapsAndAStopWithTheNosePastTheZoneCountAsDone) {
  const std::string arrow = "DemoGame/DemoTruck/Arrow/Shaft";
  startTheEngine();
  EXPECT_TRUE(run.active(arrow)) << "the arrow shows the way to the zone";
  run.holdKey(SDL_SCANCODE_W);
  ASSERT_TRUE(run.until([&] { return run.onScreen(page(2)); }, 6));
  run.releaseKey(SDL_SCANCODE_W);
  for (const SDL_Scancode key : {SDL_SCANCODE_A, SDL_SCANCODE_D}) {
    run.holdKey(key);
    run.seconds(0.3);
    run.releaseKey(key);
    run.seconds(0.5);
  }
  EXPECT_TRUE(run.onScreen(page(3))) << "two 0.3 s taps are steering done";
  tap(page(3) + "/Next");
  ASSERT_TRUE(run.onScreen(page(4)));

  // Rolling from the zone's far half out over its end, coasting to a stop.
  const blz::SceneObject& goal = run.object("DemoGame/Goal");
  const float farEnd = goal.position().z - 8;
  truck().setPose({goal.position().x, 0.4f, farEnd + 4}, truck().localRotation());
  truck().component<blz::RigidBody>()->setVelocity({0, 0, -3});
  ASSERT_TRUE(run.until([&] { return run.component<game::DemoDrive>(kGoal).reached(); }, 5))
      << "stopped at z " << truck().position().z << ", the zone ends at " << farEnd;
  EXPECT_LT(truck().position().z, farEnd + 0.5f) << "the nose came to rest past the zone's end";
  EXPECT_GE(drag(), 100) << "held in the zone";
  EXPECT_FALSE(run.active(arrow)) << "at the zone the arrow over the cab would hide it";
}

TEST_F(DemoScenario, SkippingTheSwipeStillEndsItAndRetryPlaysTheDemoAgain) {
  driveIntoTheZone();
  readThePages(1);
  tap(kHud + "/CameraSwipe/Card/Skip");
  run.seconds(1.1);
  ASSERT_TRUE(run.onScreen(kPopup + "/Card/Retry"));
  tap(kPopup + "/Card/Retry");
  run.frames(2);
  EXPECT_EQ(run.pref(game::keys::kDemo), 0);
  EXPECT_TRUE(run.active("DemoGame"));
  EXPECT_FALSE(run.active(kPopup));
  EXPECT_GE(drag(), 10) << "a new drive, waiting for the tap";
}

// The trailer plays at every press, the next one loading while the last is watched; its screen
// promises no reward, as the game pays none.
TEST_F(DemoScenario, ThePopupsTrailerPlaysARewardedHouseAdThatPaysNothing) {
  const int cash = run.pref(game::keys::kCash);
  driveIntoTheZone();
  readThePages(1);
  tap(kHud + "/CameraSwipe/Card/Skip");
  ASSERT_TRUE(run.until([&] { return run.onScreen(kPopup + "/Card/Trailer"); }, 2));
  auto& ads = run.engine.service<blz::AdNetwork>();
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    tap(kPopup + "/Card/Trailer");
    ASSERT_TRUE(run.until([&] { return ads.fullScreenShowing(); }, 3)) << "no trailer";
    run.seconds(1);
    const std::string countdown = run.component<blz::Text>("Ads/FullScreen/Countdown").text();
    EXPECT_EQ(countdown.find("Reward"), std::string::npos) << countdown;
    ASSERT_TRUE(run.closeAd(20));
    EXPECT_EQ(run.pref(game::keys::kCash), cash);
    EXPECT_TRUE(run.onScreen(kPopup + "/Card/Next"));
  }
  EXPECT_TRUE(run.until([] { return support::TestRun::logged("onSuccess: GP"); }, 1))
      << "watched to the end";
}

}  // namespace
