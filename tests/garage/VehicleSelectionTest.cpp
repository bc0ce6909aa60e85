/*
 * Exercises the garage panel on the loaded Garage scene: browsing trucks, selecting an owned one,
 * earning cash from a rewarded video, and the bars and camera that follow the truck on show. The
 * fixture loads the scene but leaves the panel closed, so a test can still change preferences or
 * fields before open() activates it. Handlers are called directly on the component, and results
 * are read from child objects under "Garage/" and from the harness's preferences.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/PreferenceKeys.h"
#include "frontend/FrontendHarness.h"
#include "garage/VehicleSelection.h"
#include "garage/register_garage.h"
#include "platform/render/Camera.h"
#include "platform/render/register_render.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using game::VehicleSelection;

namespace {

class VehicleSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The types are registered before the scene loads, since the scene's objects are built from
    // registered component types.
    blz::registerRenderTypes();
    game::registerGarageTypes();
    run.engine.loadSceneNow("Garage");
  }
  // Opens the garage panel with this much cash.
  void open(int cash) {
    // The cash is stored before activation so that the panel shows it as it opens.
    run.prefs().writeInt(game::keys::kCash, cash);
    run.object("Garage").setActive(true);
  }
  void reopen() {
    run.object("Garage").setActive(false);
    run.object("Garage").setActive(true);
  }
  VehicleSelection& garage() { return run.component<VehicleSelection>("Garage"); }
  std::string text(const char* name) {
    return run.component<blz::Text>(std::string("Garage/") + name).text();
  }
  bool shown(const char* path) { return run.activeFlag(std::string("Garage/") + path); }
  // The garage keeps its browse buttons in place and disables them at the ends, so this reads
  // interactable and not the active flag.
  bool browsable(const char* name) {
    return run.component<blz::Button>(std::string("Garage/Hud/") + name).interactable;
  }

  FrontendHarness run{nullptr, "garage"};
};

TEST_F(VehicleSelectionTest, OpeningShowsTheFirstTruckOwnedAndTheCashAsABareNumber) {
  open(1500);
  EXPECT_EQ(text("Name"), "Rookie");
  EXPECT_EQ(text("Cash"), "1500");
  EXPECT_EQ(run.prefs().readInt(game::keys::ownedKey(0)), 1);
  EXPECT_TRUE(shown("Hud/Select"));
  EXPECT_FALSE(shown("Hud/Buy"));
  EXPECT_FALSE(run.activeFlag("Play")) << "the garage hides the play button";
  EXPECT_FALSE(browsable("Previous"));
  EXPECT_TRUE(browsable("Next"));

  // Trucks 1 to 3 are not owned in fresh preferences, so each must offer Buy in place of Select.
  for (int i = 1; i < 4; ++i) {
    garage().Next();
    EXPECT_TRUE(shown("Hud/Buy")) << i;
    EXPECT_FALSE(shown("Hud/Select")) << i;
  }
}

TEST_F(VehicleSelectionTest, BrowsingStopsAtBothEnds) {
  open(0);
  garage().Previous();
  EXPECT_EQ(garage().arrayIndex, 0);
  EXPECT_FALSE(browsable("Previous"));
  // Six steps from index 0 overshoot the four trucks; the index must stop at 3 and not wrap round.
  for (int i = 0; i < 6; ++i) garage().Next();
  EXPECT_EQ(garage().arrayIndex, 3);
  EXPECT_FALSE(browsable("Next"));
  EXPECT_TRUE(browsable("Previous"));
  EXPECT_EQ(text("Name"), "Blaze");
  EXPECT_EQ(text("Price"), "5000");
}

TEST_F(VehicleSelectionTest, OnlyAnOwnedTruckCanBeSelected) {
  open(0);
  garage().Next();
  garage().Select();
  EXPECT_FALSE(run.prefs().hasKey(game::keys::kEquippedTruck));
  // Ownership is written while the truck is already on show, so Select has to read the preference
  // when called and not a value kept from opening.
  run.prefs().writeInt(game::keys::ownedKey(1), 1);
  garage().Select();
  EXPECT_EQ(run.prefs().readInt(game::keys::kEquippedTruck), 1);
}

TEST_F(VehicleSelectionTest, ARewardedVideoAddsTheCashAndOfflineShowsTheConnectionPanel) {
  open(100);
  garage().WatchVideo();  // no ad network here: no video is ready
  EXPECT_TRUE(shown("CheckInternet"));
  EXPECT_FALSE(shown("Permission"));
  garage().Ok_CheckInternet();
  garage().RewardSuccessfull();
  EXPECT_FALSE(shown("Permission"));
  EXPECT_TRUE(shown("Rewarded"));
  // The reward is 500: 100 + 500 = 600. The label takes the dollar form because the cash changed
  // after opening.
  EXPECT_EQ(run.prefs().readInt(game::keys::kCash), 600);
  EXPECT_EQ(text("Cash"), "$ 600");

  run.device().setReachability(blz::Reachability::None);
  // The permission panel is switched on by hand, because WatchVideo() with no video ready goes to
  // the connection panel and never shows it.
  garage().PermissionForAd->setActive(true);
  garage().WatchVideo_yes();
  EXPECT_TRUE(shown("CheckInternet"));
  EXPECT_FALSE(shown("Permission"));
  garage().Ok_CheckInternet();
  EXPECT_FALSE(shown("CheckInternet"));
  garage().RewardFailed();
  EXPECT_TRUE(shown("CheckInternet"));
  EXPECT_EQ(run.prefs().readInt(game::keys::kCash), 600) << "a failed video pays nothing";
}

TEST_F(VehicleSelectionTest, ARewardAtTheCashLimitKeepsTheLimit) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // One below the limit, so adding the 500 reward in plain int arithmetic would overflow.
  open(kMost - 1);
  garage().RewardSuccessfull();
  EXPECT_EQ(run.prefs().readInt(game::keys::kCash), kMost);
}

TEST_F(VehicleSelectionTest, TheBarsFillAndTheCameraGlidesToTheTruckOnShow) {
  open(0);
  garage().Next();
  // Bars and camera move over time, so the test gives them eight seconds to settle before
  // comparing within 0.01.
  run.engine.runFor(8);
  EXPECT_NEAR(run.component<blz::Image>("Garage/Bars/FireRate").fillAmount, 0.60f, 0.01f);
  EXPECT_NEAR(run.component<blz::Image>("Garage/Bars/Capacity").fillAmount, 0.70f, 0.01f);
  const auto& camera = run.object("Camera");
  // The camera should rest 15 units back along its own view direction from the second truck at x =
  // 20, and one unit up.
  const glm::vec3 expected = glm::vec3(20, 0, 0) - camera.forward() * 15.0f + glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::distance(camera.position(), expected), 0, 0.01f);
}

TEST_F(VehicleSelectionTest, MoreItemsThanTrucksBrowseOnlyTheTrucks) {
  // Set before opening and larger than the truck list, so a browse limit taken from Items alone
  // would run past index 3.
  garage().Items = 9;
  open(0);
  for (int i = 0; i < 9; ++i) garage().Next();
  EXPECT_EQ(garage().arrayIndex, 3);
  EXPECT_EQ(FrontendHarness::errors(), std::vector<std::string>{});
}

}  // namespace
