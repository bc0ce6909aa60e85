#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontendHarness.h"
#include "common/PreferenceKeys.h"
#include "frontend/MainMenuController.h"
#include "gameaudio/register_gameaudio.h"
#include "garage/register_garage.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/register_render.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

using game::MainMenuController;

namespace {

// The game's own front-end scenes, played through their buttons: the garage and the item store
// with the way out of the store through the "LevelSelection" scene. (The launch flow into the
// game and back is GameFlowTest.)
class FrontEndContentTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void start() {
    run = std::make_unique<FrontendHarness>(prefs, "content");
    // The types the harness does not register itself are added here, before the scene is loaded,
    // because its objects are built from registered types.
    blz::registerRenderTypes();
    game::registerGarageTypes();
    game::registerGameAudioTypes();
    blz::UiSystem::install(run->engine);
    run->engine.loadSceneNow(run->engine.buildList().front());
  }
  // Runs after every test of the fixture, so an error recorded along the way fails a test whose
  // own checks all passed.
  void TearDown() override { EXPECT_EQ(FrontendHarness::errors(), std::vector<std::string>{}); }

  // Clicks the element at `path` under the menu canvas where the pointer would land on it.
  void click(const std::string& path) {
    auto& ui = run->engine.service<blz::UiSystem>();
    auto rect = ui.screenRect(run->object("MenuCanvas/" + path));
    // Looked up before the click, which may change what lies there. It serves only the failure
    // message, and an element without a screen rectangle leaves it null.
    blz::SceneObject* top =
        rect ? ui.elementAt({rect->x + rect->width / 2, rect->y + rect->height / 2}) : nullptr;
    // In a helper like this a failed ASSERT leaves only the helper, so the calling test carries on
    // with the failure recorded.
    ASSERT_TRUE(ui.click(run->object("MenuCanvas/" + path)))
        << path << " is covered or hidden by " << (top ? top->path() : "none") << " "
        << (rect ? std::to_string(rect->x) + "," + std::to_string(rect->y) : "norect");
    run->engine.runFrame();
  }
  void toMenu() {
    // Outlasts the opening scene; the extra frame below gives the menu's controllers their first
    // update before anything is clicked.
    run->engine.runFor(3.1);
    ASSERT_EQ(run->engine.activeSceneName(), "MainMenu");
    run->engine.runFrame();
  }
  std::string menuText(const std::string& path) {
    return run->component<blz::Text>("MenuCanvas/" + path).text();
  }

  // Held here as well as by the harness, so a test can write to it and read it directly. Being
  // declared first, it is also destroyed after the run.
  std::shared_ptr<blz::PreferenceStore> prefs = std::make_shared<blz::PreferenceStore>();
  std::unique_ptr<FrontendHarness> run;
};

// The firefighters beside the splash card come out of nothing over the game's first 2 s: every
// part at once, so no limb shows before the rest.
TEST_F(FrontEndContentTest, TheSplashCrewMaterialisesOverTheFirstTwoSeconds) {
  std::vector<blz::MeshRenderer*> parts;
  for (const char* name : {"FirefighterL", "FirefighterR"})
    for (auto* part : run->object(name).findAllInSubtree<blz::MeshRenderer>())
      parts.push_back(part);
  ASSERT_GT(parts.size(), 20u);
  run->engine.runFor(1.0);
  for (const auto* part : parts) {
    EXPECT_EQ(part->material.blend, blz::BlendMode::Alpha) << part->object().path();
    EXPECT_NEAR(part->material.color.a, 0.5f, 0.02f) << part->object().path();
  }
  run->engine.runFor(1.05);
  for (const auto* part : parts) EXPECT_GE(part->material.color.a, 1.0f) << part->object().path();
}

// A screen that could not be loaded is owned up to, and the game goes back to the menu by
// itself, even when the failed load came from a paused level.
TEST_F(FrontEndContentTest, TheLoadFailedNoticeGoesBackToTheMenuAfterTwoSeconds) {
  run->engine.time().setScale(0);
  run->engine.loadSceneNow("LoadFailed");
  EXPECT_EQ(run->component<blz::Text>("NoticeCanvas/Card/Body").text(),
            "That screen could not be loaded.");
  run->engine.runFor(1.8);
  EXPECT_EQ(run->engine.activeSceneName(), "LoadFailed");
  run->engine.runFor(0.4);
  EXPECT_EQ(run->engine.activeSceneName(), "MainMenu");
}

TEST_F(FrontEndContentTest, TheGarageShowsTheCashAndBuysATruck) {
  prefs->writeInt(game::keys::kConsent, 1);
  prefs->writeInt(game::keys::kPrivacy, 1);
  prefs->writeInt(game::keys::kCash, 1300);
  toMenu();
  click("MainScreen/Garage");
  EXPECT_EQ(menuText("GaragePanel/TopBar/Cash"), "1300");
  click("GaragePanel/Hud/Next");
  EXPECT_EQ(menuText("GaragePanel/Info/Name"), "LADDER 9");
  click("GaragePanel/Hud/Buy");
  click("GaragePanel/ConfirmBuy/Card/Yes");
  EXPECT_EQ(menuText("GaragePanel/TopBar/Cash"), "$ 850");
  click("GaragePanel/Hud/Select");
  EXPECT_EQ(prefs->readInt(game::keys::kEquippedTruck), 1);
  click("GaragePanel/Hud/Play");
  EXPECT_TRUE(run->activeFlag("MenuCanvas/LevelScreen")) << "the garage's play leads to the levels";
  EXPECT_FALSE(run->activeFlag("MenuCanvas/GaragePanel"));
}

TEST_F(FrontEndContentTest, TheStoreLeavesForTheLevelsThroughTheLevelSelectionScene) {
  prefs->writeInt(game::keys::kConsent, 1);
  prefs->writeInt(game::keys::kPrivacy, 1);
  toMenu();
  click("MainScreen/Store");
  EXPECT_TRUE(run->activeFlag("MenuCanvas/StorePanel"));
  EXPECT_TRUE(run->activeFlag("StoreCamera/StoreModels/Item0"));
  click("StorePanel/Buttons/Next");
  EXPECT_TRUE(run->activeFlag("MenuCanvas/StorePanel/Buttons/Buy"));
  click("StorePanel/Buttons/Proceed");
  run->engine.runFrames(3);
  EXPECT_EQ(run->engine.activeSceneName(), "MainMenu");
  EXPECT_TRUE(run->activeFlag("MenuCanvas/LevelScreen"));
  EXPECT_FALSE(run->activeFlag("MenuCanvas/MainScreen"));
}

// A tap of Escape shorter than a frame counts; with the exit prompt open the key presses its NO
// button, and over level selection it goes back to the menu.
TEST_F(FrontEndContentTest, EscapeOpensTheExitPromptAndClosesTheTopmostDialog) {
  prefs->writeInt(game::keys::kConsent, 1);
  prefs->writeInt(game::keys::kPrivacy, 1);
  toMenu();
  const auto tapEscape = [&] {
    run->input().injectKey(SDL_SCANCODE_ESCAPE, true);
    run->input().injectKey(SDL_SCANCODE_ESCAPE, false);
    run->engine.runFrames(2);
  };
  tapEscape();
  EXPECT_TRUE(run->activeFlag("MenuCanvas/ExitPanel"));
  tapEscape();
  EXPECT_FALSE(run->activeFlag("MenuCanvas/ExitPanel"));

  click("MainScreen/Play");
  ASSERT_TRUE(run->activeFlag("MenuCanvas/LevelScreen"));
  tapEscape();
  EXPECT_TRUE(run->activeFlag("MenuCanvas/MainScreen"));
  EXPECT_FALSE(run->activeFlag("MenuCanvas/LevelScreen"));
  EXPECT_FALSE(run->activeFlag("MenuCanvas/ExitPanel")) << "the key went back and did nothing more";
}

// Opening a link says on screen what happened, for a few seconds.
TEST_F(FrontEndContentTest, OpeningALinkShowsANotice) {
  prefs->writeInt(game::keys::kConsent, 1);
  prefs->writeInt(game::keys::kPrivacy, 1);
  toMenu();
  const std::string strip = "SoundsManager/Canvas/Notice/Strip";
  EXPECT_FALSE(run->activeFlag(strip));
  click("MainScreen/Rate");
  run->engine.runFrame();
  ASSERT_EQ(run->openedLinks.size(), 1u);
  EXPECT_TRUE(run->activeFlag(strip));
  EXPECT_EQ(run->component<blz::Text>(strip + "/Text").text(), "Opened in your browser");
  run->engine.runFor(4);
  EXPECT_FALSE(run->activeFlag(strip)) << "the notice goes after a few seconds";

  run->device().setLinkOpener([](const std::string&) { return false; });
  click("MainScreen/More");
  run->engine.runFrame();
  EXPECT_TRUE(run->activeFlag(strip));
  EXPECT_EQ(run->component<blz::Text>(strip + "/Text").text(),
            "Could not open the link: no browser took it");
}

// WALK steps out of the garage's view onto the bay's floor, in front of the truck on show: the
// keys and the on-screen stick walk, a drag looks about without turning the trucks, and the back
// key returns to the garage's view and buttons as they were.
TEST_F(FrontEndContentTest, WalkingAboutTheBayAndBackToTheGarage) {
  prefs->writeInt(game::keys::kConsent, 1);
  prefs->writeInt(game::keys::kPrivacy, 1);
  toMenu();
  click("MainScreen/Garage");
  run->engine.runFor(2);  // the garage's camera glides to the first truck
  const std::string bayView = "StoreCamera";
  const glm::vec3 viewAt = run->object(bayView).position();
  blz::SceneObject& truck = run->object("GarageBay/Truck0");
  const glm::quat truckTurn = truck.rotation();

  click("GaragePanel/Hud/Walk");
  blz::SceneObject& walker = run->object("GarageBay/Walker");
  EXPECT_TRUE(run->activeFlag("MenuCanvas/WalkPanel"));
  for (const char* part : {"Hud", "Info", "TopBar"})
    EXPECT_FALSE(run->activeFlag(std::string("MenuCanvas/GaragePanel/") + part)) << part;
  EXPECT_EQ(blz::Camera::main(run->engine),
            run->object("GarageBay/Walker/Head").component<blz::Camera>());
  const glm::vec3 stoodAt = walker.position();
  EXPECT_NEAR(stoodAt.x, viewAt.x, 0.01);
  EXPECT_LT(stoodAt.z, viewAt.z - 5) << "a few steps in front of where the garage's view was";
  EXPECT_NEAR(stoodAt.y, 0, 0.1) << "on the floor";

  // The keys walk towards the truck; the truck's side stops the walker.
  run->input().injectKey(SDL_SCANCODE_W, true);
  run->engine.runFor(4);
  run->input().injectKey(SDL_SCANCODE_W, false);
  run->engine.runFrame();
  EXPECT_NEAR(walker.position().z, 1.3 + 0.35, 0.1) << "against the truck";
  EXPECT_NEAR(walker.position().y, 0, 0.1);

  // The on-screen stick, pulled down with the mouse, walks back; its knob follows.
  auto& ui = run->engine.service<blz::UiSystem>();
  const auto stick = ui.screenRect(run->object("MenuCanvas/WalkPanel/Controls/StickPad/Ring"));
  ASSERT_TRUE(stick);
  const glm::vec2 ring{stick->x + stick->width / 2, stick->y + stick->height / 2};
  const float zBefore = walker.position().z;
  run->input().injectPointer(ring, true);
  run->engine.runFrame();
  run->input().injectPointer(ring + glm::vec2(0, 120), true);
  run->engine.runFor(1);
  EXPECT_GT(walker.position().z, zBefore + 2);
  EXPECT_GT(run->component<blz::RectLayout>("MenuCanvas/WalkPanel/Controls/StickPad/Ring/Knob")
                .pivotOffset.y,
            80);
  run->input().injectPointer(ring + glm::vec2(0, 120), false);
  run->engine.runFrame();

  // Two fingers at once, as on a phone: one pulls the stick back, the other drags the view.
  const glm::vec3 placeBefore = walker.position();
  const glm::vec3 facingBefore = walker.forward();
  run->input().injectTouch(1, ring, true);
  run->input().injectTouch(2, {900, 300}, true);
  run->engine.runFrame();
  for (int frame = 1; frame <= 30; ++frame) {
    run->input().injectTouch(1, ring + glm::vec2(0, 120), true);
    run->input().injectTouch(2, {900.0f + 4 * frame, 300}, true);
    run->engine.runFrame();
  }
  run->input().injectTouch(1, ring + glm::vec2(0, 120), false);
  run->input().injectTouch(2, {1020, 300}, false);
  run->engine.runFrame();
  EXPECT_GT(glm::distance(walker.position(), placeBefore), 1.2f) << "it walked";
  EXPECT_LT(glm::dot(walker.forward(), facingBefore), 0.95f) << "and turned at the same time";

  // A drag across the truck looks about; the truck stays as it stood.
  const glm::vec3 facing = walker.forward();
  const glm::vec2 middle{640, 360};
  run->input().injectPointer(middle, true);
  run->engine.runFrame();
  for (int step = 1; step <= 10; ++step) {
    run->input().injectPointer(middle + glm::vec2(20.0f * step, 0), true);
    run->engine.runFrame();
  }
  run->input().injectPointer(middle + glm::vec2(200, 0), false);
  run->engine.runFrame();
  EXPECT_LT(glm::dot(walker.forward(), facing), 0.9f) << "the view turned";
  EXPECT_EQ(truck.rotation(), truckTurn) << "and the truck did not";

  run->pressBack();
  EXPECT_FALSE(run->activeFlag("MenuCanvas/WalkPanel"));
  EXPECT_FALSE(walker.activeFlag());
  for (const char* part : {"Hud", "Info", "TopBar"})
    EXPECT_TRUE(run->activeFlag(std::string("MenuCanvas/GaragePanel/") + part)) << part;
  EXPECT_EQ(blz::Camera::main(run->engine), run->object(bayView).component<blz::Camera>());
  EXPECT_LT(glm::distance(run->object(bayView).position(), viewAt), 0.01f) << "the same view";
  EXPECT_FALSE(run->activeFlag("MenuCanvas/ExitPanel")) << "the key only went back";

  // The garage works as before: its own back key returns to the menu.
  run->pressBack();
  EXPECT_TRUE(run->activeFlag("MenuCanvas/MainScreen"));
}

}  // namespace
