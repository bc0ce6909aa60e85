// The front end's screens at the three screen shapes players have (16:9, 19.5:9 and 4:3): no
// element covers another, every text fits its box, the two first-start questions keep their
// decline button in one place, and the menu's truck and the store's model stand whole on screen
// and clear of the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/PreferenceKeys.h"
#include "frontend/levelManager.h"
#include "garage/VehicleSelection.h"
#include "platform/ads/AdOverlay.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/MainMenu.h"
#include "support/ProgramSetUp.h"
#include "support/ScreenLayout.h"
#include "support/SlidingPanels.h"

namespace {

using Rect = blz::UiPixelRect;

using support::overlap;

// The height is 720 for each shape and only the width varies: 1280 / 720 is 16:9, 1560 / 720 is
// 19.5:9 and 960 / 720 is 4:3.
constexpr std::array<std::pair<int, const char*>, 3> kShapes = {
    {{1280, "16:9"}, {1560, "19.5:9"}, {960, "4:3"}}};
// This button lives outside the menu canvas yet shares the screen with it, so the tidy checks list
// it beside each screen's own elements.
constexpr const char* kSoundButton = "SoundsManager/Canvas/SoundButton";

class FrontEndLayout : public ::testing::Test {
 protected:
  // `adsMode`: the ad network's --ads mode (no ads unless a test asks for them).
  explicit FrontEndLayout(std::string adsMode = "nofill")
      : run(support::asTheProgram({.adsMode = std::move(adsMode)})) {}

  void SetUp() override {
    run.prefs().writeInt(game::keys::kCash, 2750);
    ASSERT_TRUE(support::openMainMenu(run));
  }

  blz::UiSystem& ui() { return run.engine.service<blz::UiSystem>(); }

  void tap(const std::string& path) {
    ASSERT_TRUE(run.click(path)) << path << " cannot be tapped";
    run.frames(1);
  }

  // At each shape: the elements are on screen, inside it, and apart; every active text under
  // `screen` fits its box.
  void expectTidy(const std::string& screen, const std::vector<std::string>& elements) {
    for (const auto& [width, shape] : kShapes) {
      SCOPED_TRACE(screen + " at " + shape);
      run.engine.screen() = {width, 720};
      run.frames(1);
      support::expectLaidOutApart(run, elements, width);
      expectTextsFit(run.object(screen));
    }
  }

  void expectTextsFit(blz::SceneObject& screen) {
    const float scale = static_cast<float>(run.engine.screen().height) / 720.0f;
    for (blz::Text* text : run.engine.findComponents<blz::Text>()) {
      blz::SceneObject& o = text->object();
      if (!o.activeInScene() || !o.isDescendantOf(screen) || text->text().empty()) continue;
      const auto rect = ui().screenRect(o);
      if (!rect) continue;
      const glm::vec2 box{rect->width, rect->height};
      const auto& laid = text->layout(ui().glyphs(), scale, box);
      EXPECT_LE(laid.extent.x, box.x + 1) << o.path() << " \"" << text->text() << "\" is too wide";
      EXPECT_LE(laid.extent.y, box.y + 1) << o.path() << " \"" << text->text() << "\" is too tall";
    }
  }

  // Where a 3D part (a unit box or cylinder scaled by its object) lands on screen.
  Rect projected(const std::string& path) {
    const auto& camera = run.component<blz::Camera>("StoreCamera");
    const glm::mat4 world = run.object(path).worldMatrix();
    // Starting far beyond any real coordinate, the two bounds are both replaced by the first
    // corner.
    glm::vec2 low(1e9f), high(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the number picks one side: corner 5, binary 101, is +x, -y, +z. The eight
      // values 0 to 7 cover the whole unit box.
      const glm::vec4 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                            (corner & 4) ? 0.5f : -0.5f, 1);
      const glm::vec3 at = camera.worldToScreenPoint(glm::vec3(world * local));
      // Depth is dropped here, so the result is meaningful for parts in front of the camera. For a
      // cylinder the box of corners is somewhat larger than its outline, which makes the checks
      // stricter.
      low = glm::min(low, glm::vec2(at));
      high = glm::max(high, glm::vec2(at));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  // The parts stand whole on screen and clear of every element listed.
  void expectModelClear(const std::vector<std::string>& parts,
                        const std::vector<std::string>& elements) {
    for (const auto& [width, shape] : kShapes) {
      SCOPED_TRACE(shape);
      run.engine.screen() = {width, 720};
      run.frames(1);
      for (const std::string& part : parts) {
        const Rect model = projected(part);
        EXPECT_GE(model.x, 0) << part;
        EXPECT_LE(model.x + model.width, static_cast<float>(width)) << part << " is cut off";
        for (const std::string& path : elements) {
          const auto rect = ui().screenRect(run.object(path));
          ASSERT_TRUE(rect) << path;
          EXPECT_FALSE(overlap(model, *rect)) << part << " stands behind " << path;
        }
      }
    }
  }

  support::TestRun run;
};

TEST_F(FrontEndLayout, MainMenu) {
  const std::string menu = "MenuCanvas/MainScreen/";
  std::vector<std::string> elements = {kSoundButton};
  for (const char* name : {"Title", "Tagline", "Play", "Garage", "Store", "Settings", "Privacy",
                           "Rate", "More", "Exit"})
    elements.push_back(menu + name);
  expectTidy("MenuCanvas/MainScreen", elements);
  // The truck is measured against the Shade element alone, not against each button.
  expectModelClear({"GarageBay/Truck0/Body", "GarageBay/Truck0/Cab", "GarageBay/Truck0/Bumper"},
                   {menu + "Shade"});
}

TEST_F(FrontEndLayout, SettingsAndControls) {
  tap("MenuCanvas/MainScreen/Settings");
  expectTidy("MenuCanvas/SettingsPanel", {kSoundButton, "MenuCanvas/SettingsPanel/Card"});
  // Reached from the settings card, so the settings have to be open first.
  tap("MenuCanvas/SettingsPanel/Card/Controls");
  expectTidy("MenuCanvas/ControlsPanel", {kSoundButton, "MenuCanvas/ControlsPanel/Card"});
}

TEST_F(FrontEndLayout, LevelSelectionWithALockedLevelTapped) {
  tap("MenuCanvas/MainScreen/Play");
  const std::string screen = "MenuCanvas/LevelScreen/";
  auto& locked = run.component<blz::RectLayout>(screen + "Levels/Level3");
  const glm::vec2 home = locked.pivotOffset;
  tap(screen + "Levels/Level3/Lock");
  EXPECT_NE(locked.pivotOffset, home) << "it shakes";
  std::vector<std::string> elements = {
      kSoundButton,    screen + "Title", screen + "Subtitle", screen + "LockedNotice",
      screen + "Hint", screen + "Back",  screen + "Next"};
  for (int level = 1; level <= 10; ++level)
    elements.push_back(screen + "Levels/Level" + std::to_string(level));
  EXPECT_EQ(run.component<blz::Text>(screen + "LockedNotice").text(), "Complete level 2 first");
  EXPECT_EQ(run.pref(game::keys::kLevelNumber), 0) << "a locked level is not chosen";
  run.object(screen + "Hint").setActive(true);
  run.seconds(game::levelManager::kShakeSeconds + 0.1);
  EXPECT_EQ(locked.pivotOffset, home);
  expectTidy("MenuCanvas/LevelScreen", elements);
  run.seconds(game::levelManager::kNoticeSeconds);
  EXPECT_FALSE(run.active(screen + "LockedNotice"));
}

TEST_F(FrontEndLayout, GarageAndStore) {
  tap("MenuCanvas/MainScreen/Garage");
  const std::string garage = "MenuCanvas/GaragePanel/";
  tap(garage + "Hud/Next");  // a truck for sale: its price and BUY show
  expectTidy("MenuCanvas/GaragePanel",
             {kSoundButton, garage + "TopBar/Title", garage + "TopBar/Coin", garage + "TopBar/Cash",
              garage + "Info", garage + "Hud/Back", garage + "Hud/Previous", garage + "Hud/Next",
              garage + "Hud/Video", garage + "Hud/Buy", garage + "Hud/Walk"});
  // The note after the rewarded video says what it paid.
  const int paid = run.component<game::VehicleSelection>("MenuCanvas/GaragePanel").RewardedCoins;
  EXPECT_NE(run.component<blz::Text>(garage + "Rewarded/Card/Body")
                .text()
                .find("$" + std::to_string(paid) + " added"),
            std::string::npos);
  // On foot in the bay: the way back, the stick, the look pad's sign and the keys' reminder.
  tap(garage + "Hud/Walk");
  const std::string walk = "MenuCanvas/WalkPanel/Controls/";
  expectTidy("MenuCanvas/WalkPanel", {kSoundButton, walk + "Back", walk + "StickPad",
                                      walk + "LookHint", walk + "KeysHint"});
  tap(walk + "Back");
  tap(garage + "Hud/Back");

  tap("MenuCanvas/MainScreen/Store");
  const std::string store = "MenuCanvas/StorePanel/";
  tap(store + "Buttons/Next");  // an item for sale, with both arrows, its price and BUY
  std::vector<std::string> buttons;
  for (const char* name : {"Previous", "Next", "Buy", "Back", "Proceed"})
    buttons.push_back(store + "Buttons/" + name);
  std::vector<std::string> elements = {kSoundButton,          store + "TopBar/Title",
                                       store + "TopBar/Coin", store + "TopBar/Cash",
                                       store + "Cards/Card1", store + "Properties"};
  elements.insert(elements.end(), buttons.begin(), buttons.end());
  expectTidy("MenuCanvas/StorePanel", elements);
  std::vector<std::string> around = buttons;
  around.push_back(store + "Cards/Card1");
  around.push_back(store + "Properties");
  expectModelClear({"StoreCamera/StoreModels/Pedestal", "StoreCamera/StoreModels/Rim"}, around);

  tap(store + "Buttons/Previous");  // the first item, owned and equipped, with the longest name
  expectTidy("MenuCanvas/StorePanel", {kSoundButton, store + "Cards/Card0",
                                       store + "Buttons/Equipped", store + "Buttons/Next"});
  expectModelClear({"StoreCamera/StoreModels/Pedestal"}, {store + "Buttons/Equipped"});
}

// The privacy policy first, then personalised ads; decline stands in the same place on both.
TEST_F(FrontEndLayout, TheFirstStartQuestionsComeOneAtATime) {
  run.prefs().writeInt(game::keys::kConsent, 0);
  run.prefs().writeInt(game::keys::kPrivacy, 0);
  run.load("MainMenu");
  run.frames(1);
  support::settleSlidingPanels(run.engine);
  EXPECT_TRUE(run.onScreen("MenuCanvas/PrivacyPanel/Card"));
  EXPECT_FALSE(run.onScreen("MenuCanvas/ConsentPanel/Card")) << "it waits its turn";
  const auto privacyDecline = ui().screenRect(run.object("MenuCanvas/PrivacyPanel/Card/Decline"));
  tap("MenuCanvas/PrivacyPanel/Card/Decline");
  EXPECT_FALSE(run.onScreen("MenuCanvas/PrivacyPanel/Card"));
  ASSERT_TRUE(run.onScreen("MenuCanvas/ConsentPanel/Card"));
  support::settleSlidingPanels(run.engine);
  const auto consentDecline = ui().screenRect(run.object("MenuCanvas/ConsentPanel/Card/Decline"));
  ASSERT_TRUE(privacyDecline && consentDecline);
  EXPECT_EQ(privacyDecline->x, consentDecline->x);
  EXPECT_EQ(privacyDecline->y, consentDecline->y);
  tap("MenuCanvas/ConsentPanel/Card/Decline");
  EXPECT_FALSE(run.active("MenuCanvas/ConsentPanel"));
}

class FrontEndWithBanner : public FrontEndLayout {
 protected:
  FrontEndWithBanner() : FrontEndLayout("fill") { run.answerTheAdsQuestion(); }
};

// The menu's banner runs across the top of the screen: the sound button in the top-left corner
// steps down below it while it is up, so both can be pressed at every shape.
TEST_F(FrontEndWithBanner, TheSoundButtonStepsDownBelowTheMenusBanner) {
  ASSERT_TRUE(run.until(
      [&] { return run.exists("Ads/Banner/Strip") && run.onScreen("Ads/Banner/Strip"); }, 4));
  run.frames(1);
  expectTidy("MenuCanvas/MainScreen", {kSoundButton, "Ads/Banner/Strip/AdBadge",
                                       "Ads/Banner/Strip/Action", "MenuCanvas/MainScreen/Title"});
  EXPECT_GE(ui().screenRect(run.object(kSoundButton))->y, blz::AdOverlay::kBannerHeight);
  tap(kSoundButton);
  EXPECT_TRUE(run.active("SoundsManager/Canvas/SoundSettings"));
}

// Under the banner the garage's and the store's title bar steps down below it, and what stands
// under the bar steps down as far: the title, the cash and every button stay clear of the banner
// and of each other at every shape.
TEST_F(FrontEndWithBanner, TheGarageAndStoreStandClearOfTheBanner) {
  ASSERT_TRUE(run.until(
      [&] { return run.exists("Ads/Banner/Strip") && run.onScreen("Ads/Banner/Strip"); }, 4));
  const std::vector<std::string> banner = {"Ads/Banner/Strip/AdBadge", "Ads/Banner/Strip/Action",
                                           "Ads/Banner/Strip/Headline"};
  const auto withBanner = [&](std::vector<std::string> elements) {
    elements.insert(elements.end(), banner.begin(), banner.end());
    return elements;
  };
  tap("MenuCanvas/MainScreen/Garage");
  const std::string garage = "MenuCanvas/GaragePanel/";
  tap(garage + "Hud/Next");
  expectTidy("MenuCanvas/GaragePanel",
             withBanner({kSoundButton, garage + "TopBar/Title", garage + "TopBar/Coin",
                         garage + "TopBar/Cash", garage + "Info", garage + "Hud/Back",
                         garage + "Hud/Previous", garage + "Hud/Next", garage + "Hud/Video",
                         garage + "Hud/Buy", garage + "Hud/Walk"}));
  EXPECT_GE(ui().screenRect(run.object(garage + "TopBar/Title"))->y, blz::AdOverlay::kBannerHeight);
  tap(garage + "Hud/Back");

  tap("MenuCanvas/MainScreen/Store");
  const std::string store = "MenuCanvas/StorePanel/";
  tap(store + "Buttons/Next");
  expectTidy("MenuCanvas/StorePanel",
             withBanner({kSoundButton, store + "TopBar/Title", store + "TopBar/Coin",
                         store + "TopBar/Cash", store + "Cards/Card1", store + "Properties",
                         store + "Buttons/Previous", store + "Buttons/Next", store + "Buttons/Buy",
                         store + "Buttons/Back", store + "Buttons/Proceed"}));
  for (const char* element : {"Properties", "Buttons/Back", "Cards/Card1"}) {
    const auto rect = ui().screenRect(run.object(store + element));
    EXPECT_LE(rect->y + rect->height, 720) << element << " is cut off at the bottom";
  }
}

}  // namespace
