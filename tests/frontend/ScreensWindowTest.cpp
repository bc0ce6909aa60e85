/*
 * Draws the front end's screens through OpenGL and checks in the pixels that the expected texts
 * are visible. One window serves the whole suite, while each test gets its own harness with
 * rendering and UI installed on its engine. Tests click their way to a screen by object path and
 * call shoot(), which captures a frame, keeps it as a PNG and looks for each text with findText()
 * and pixelsOfColour(). Clicks build on one another, so their order within a test matters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FrontendHarness.h"
#include "common/PreferenceKeys.h"
#include "gameaudio/register_gameaudio.h"
#include "garage/register_garage.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/render/register_render.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/GlContext.h"
#include "support/MainMenu.h"
#include "support/SlidingPanels.h"
#include "support/TestScreenshots.h"

namespace {

// The front end's screens drawn at 1280x720 (or at BLZ_SCREENS_SIZE, say "960x720", to look at
// another shape) through a real GL context (SDL's offscreen driver, or x11 under xvfb-run). Each
// screenshot is kept in the build folder's test-screenshots/frontend/ and checked for the texts
// its screen must show.
class ScreensWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    blz::Log::setEcho(false);
    // The 0 keeps a driver already chosen in the environment, such as x11. This has to come before
    // the window opens, when SDL picks its driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // sscanf changes only what it can parse: "800x600" sets both numbers, "800" alone gives
    // 800x720.
    if (const char* size = std::getenv("BLZ_SCREENS_SIZE"))
      std::sscanf(size, "%dx%d", &width, &height);
    window = blz::Window::open({"front end", {width, height, false}, false});
  }
  static void TearDownTestSuite() { window.reset(); }
  void SetUp() override {
    BLZ_NEEDS_GL(window, "no OpenGL context here");
    prefs->writeInt(game::keys::kCash, 2750);
    run = std::make_unique<FrontendHarness>(prefs, "content");
    blz::registerRenderTypes();
    game::registerGarageTypes();
    game::registerGameAudioTypes();
    run->engine.setHeadless(false);
    // The engine's screen has to match the window, since shoot() uses layout rectangles as pixel
    // positions in the captured image.
    run->engine.screen() = {width, height};
    blz::UiSystem::install(run->engine);
    render = &blz::RenderSystem::install(run->engine, window.get());
  }
  // Lets the engine go before the window, which lasts until the suite ends. With no harness built,
  // reset() does nothing.
  void TearDown() override { run.reset(); }

  // Draws a frame, saves it as `name`.png and checks that each text stands on screen in its
  // own colour: the element is laid out and enough of its pixels carry that colour.
  void shoot(const std::string& name, const std::vector<std::string>& texts) {
    support::settleSlidingPanels(run->engine);
    blz::RgbaImage frame;
    // The callback writes into a local variable, so it has to run within the runFrame() below.
    render->captureNextFrame([&](const blz::RgbaImage& image) { frame = image; });
    run->engine.runFrame();
    ASSERT_EQ(frame.width, width);
    // Written before the texts are checked, so a failed check still leaves its picture.
    frame.writePng(blz::test::screenshotFolder("frontend") / (name + ".png"));
    auto& ui = run->engine.service<blz::UiSystem>();
    for (const std::string& wanted : texts) {
      blz::Text* found = findText(wanted);
      ASSERT_TRUE(found) << name << ": no text \"" << wanted << "\"";
      const auto rect = ui.screenRect(found->object());
      ASSERT_TRUE(rect) << name << ": \"" << wanted << "\" is not on screen";
      EXPECT_GT(pixelsOfColour(frame, *rect, found->color), 30)
          << name << ": \"" << wanted << "\" is not drawn";
    }
  }
  // The last drawn (topmost) active text that reads `wanted`, on screen if one is.
  blz::Text* findText(const std::string& wanted) const {
    auto& ui = run->engine.service<blz::UiSystem>();
    blz::Text* found = nullptr;
    bool shown = false;
    for (auto* text : run->engine.findComponents<blz::Text>()) {
      if (text->text() != wanted || !text->object().activeInScene()) continue;
      const bool onScreen = ui.screenRect(text->object()).has_value();
      // An on-screen text beats an off-screen one, and later beats earlier within the same kind:
      // on, off, on gives the third, and off, on, off the second. If none is on screen the last is
      // still returned, so shoot() can report it as off screen rather than absent.
      if (onScreen || !shown) found = text;
      shown = shown || onScreen;
    }
    return found;
  }
  static int pixelsOfColour(const blz::RgbaImage& image, const blz::UiPixelRect& r,
                            blz::Color colour) {
    int count = 0;
    // Clips the rectangle to the image: x of -5 with width 20 scans columns 0 to 14.
    for (int y = std::max(0, int(r.y)); y < std::min(image.height, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(image.width, int(r.x + r.width)); ++x) {
        const blz::Color c = image.pixel(x, y);
        // The channel differences are added up: 0.03, 0.04 and 0.04 make 0.11 and count, while
        // 0.05, 0.04 and 0.04 make 0.13 and do not.
        if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < 0.12f)
          ++count;
      }
    return count;
  }
  void click(const std::string& path) {
    run->engine.service<blz::UiSystem>().click(run->object(path));
    run->engine.runFrame();
  }

  static inline std::unique_ptr<blz::Window> window;
  static inline int width = 1280, height = 720;
  std::shared_ptr<blz::PreferenceStore> prefs = std::make_shared<blz::PreferenceStore>();
  std::unique_ptr<FrontendHarness> run;
  blz::RenderSystem* render = nullptr;
};

TEST_F(ScreensWindowTest, Splash) {
  run->engine.loadSceneNow("Splash");
  run->engine.runFor(2.8);
  // findText() compares whole strings, so the leading space and the line breaks are part of the
  // match.
  shoot("splash", {"BLAZELINE", "FIRE RESCUE", " LOADING\nPLEASE WAIT\n..."});
}

TEST_F(ScreensWindowTest, MainMenu) {
  ASSERT_TRUE(support::openMainMenu(*run));
  shoot("main-menu", {"BLAZELINE", "PLAY", "GARAGE", "STORE", "SETTINGS", "PRIVACY", "RATE US",
                      "MORE GAMES", "EXIT"});
  click("MenuCanvas/MainScreen/Settings");
  shoot("settings", {"SETTINGS", "MUSIC", "SOUND", "VIBRATION", "CONTROLS", "OK"});
  click("MenuCanvas/SettingsPanel/Card/Controls");
  shoot("controls", {"CONTROLS", "ACCELERATE", "W", "UP", "PAD A", "CANNON RIGHT", "PAD RB",
                     "DEFAULTS", "DONE"});
}

TEST_F(ScreensWindowTest, SoundLevels) {
  ASSERT_TRUE(support::openMainMenu(*run));
  click("SoundsManager/Canvas/SoundButton");
  shoot("sound-levels", {"SOUND LEVELS", "EFFECTS", "MUSIC", "OK"});
}

TEST_F(ScreensWindowTest, FirstRunPanels) {
  // The store holds only the cash here, so both first-run panels are due, and declining privacy
  // leads on to consent.
  run->load("MainMenu");
  shoot("privacy", {"YOUR PRIVACY", "ACCEPT", "READ POLICY", "DECLINE"});
  click("MenuCanvas/PrivacyPanel/Card/Decline");
  shoot("consent", {"ADS PICKED FOR YOU?", "AGREE", "LEARN MORE", "DECLINE"});
}

TEST_F(ScreensWindowTest, LevelSelection) {
  // Key 1 belongs to level 2, which can then be chosen. Level 4 stays locked, and a click on its
  // lock names the level before it, 3.
  prefs->writeInt(game::keys::unlockKey(0, 1), 1);
  ASSERT_TRUE(support::openMainMenu(*run));
  click("MenuCanvas/MainScreen/Play");
  click("MenuCanvas/LevelScreen/Levels/Level2");
  shoot("level-selection", {"SELECT LEVEL", "1", "2", "10", "NEXT", "BACK"});
  click("MenuCanvas/LevelScreen/Levels/Level4/Lock");
  shoot("level-locked", {"Complete level 3 first"});
  click("MenuCanvas/LevelScreen/Next");
  shoot("loading", {"LOADING..."});
}

TEST_F(ScreensWindowTest, Garage) {
  ASSERT_TRUE(support::openMainMenu(*run));
  click("MenuCanvas/MainScreen/Garage");
  click("MenuCanvas/GaragePanel/Hud/Next");
  run->engine.runFor(1);
  shoot("garage", {"GARAGE", "2750", "LADDER 9", "450", "FIRE RATE", "DAMAGE", "CAPACITY", "BUY"});
}

TEST_F(ScreensWindowTest, ItemStore) {
  ASSERT_TRUE(support::openMainMenu(*run));
  click("MenuCanvas/MainScreen/Store");
  click("MenuCanvas/StorePanel/Buttons/Next");
  shoot("item-store", {"ITEM STORE", "2750", "FOAM CANNON", "300", "POWER", "RANGE", "RELOAD",
                       "BUY", "PLAY", "BACK"});
}

}  // namespace
