// The "GamePlay" scene's screens drawn at 1280x720 through a real GL context (SDL's offscreen
// driver): a level from its countdown to its completion panel, the settings, pause and failure
// panels. Each frame is kept in the build folder's test-screenshots/gameplay/ and checked for
// its buttons standing on top in their own colours.
#include <gtest/gtest.h>

#include <string>

#include "GamePlayFlow.h"
#include "gameplay/gameManager.h"
#include "platform/render/RgbaImage.h"
#include "platform/ui/UiSystem.h"
#include "support/GlContext.h"

namespace {

class GamePlayScreens : public GamePlayFlow {
 protected:
  GamePlayScreens() : GamePlayFlow(true) {}
  void SetUp() override {
    BLZ_NEEDS_GL(run.drawing(), "no OpenGL context here");
    // Only the frames that are looked at are drawn, so the level plays at headless speed.
    run.engine.setHeadless(true);
  }

  void shoot(const std::string& name,
             const std::vector<std::pair<std::string, blz::Color>>& elements) {
    shootAndCheck("gameplay", name, elements, 0.1f, frame);
  }
  // Pixels of flame colour: bright, red above green above blue.
  int flamePixels() const {
    int count = 0;
    for (int y = 0; y < frame.height; y += 2)
      for (int x = 0; x < frame.width; x += 2) {
        const blz::Color c = frame.pixel(x, y);
        if (c.r > 0.85f && c.g > 0.35f && c.g < 0.8f && c.b < 0.35f) ++count;
      }
    return count;
  }
  static blz::Color hex(unsigned rgb) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
  }

  blz::RgbaImage frame;
};

TEST_F(GamePlayScreens, ALevelFromItsCountdownToTheCompletionPanel) {
  start(1);
  run.seconds(2);
  shoot("countdown",
        {{ui("Countdown"), hex(0x141b29)}, {"ActualGame/Dialogs/Tips/Prompt", hex(0x141b29)}});
  ASSERT_TRUE(run.until([&] { return run.onScreen(ui("CallingPanel/Card/AnswerButton")); }, 11));
  shoot("call", {{ui("CallingPanel/Card/AnswerButton"), hex(0x2fb35a)}});
  tap(ui("CallingPanel/Card/AnswerButton"));
  run.seconds(2);
  shoot("incident", {});
  EXPECT_GT(flamePixels(), 200) << "the incident view shows the fires";
  ASSERT_TRUE(run.until([&] { return run.onScreen(ui("Briefing/Card/GoButton")); }, 6));
  shoot("briefing", {{ui("Briefing/Card/GoButton"), hex(0xff7a12)}});
  tap(ui("Briefing/Card/GoButton"));
  run.seconds(1);
  shoot("driving", {{"ActualGame/HUD/Clock/Background", hex(0x141b29)},
                    {"ActualGame/HUD/PauseButton", hex(0x4b5568)},
                    {"ActualGame/DriveCanvas/Controls/Accelerate", hex(0x2fb35a)}});
  placeInZone();
  run.seconds(1);
  shoot("parking", {{ui("Parking/Progress/Bar/Fill"), hex(0x2fb35a)}});
  park();
  run.seconds(0.5);
  shoot("parked", {});
  EXPECT_GT(flamePixels(), 200) << "the cannon's camera looks at the fires";
  sprayTheFires();
  ASSERT_TRUE(
      run.until([&] { return run.onScreen("ActualGame/Dialogs/LevelComplete/Card/Next"); }, 4));
  shoot("complete", {{"ActualGame/Dialogs/LevelComplete/Card/Retry", hex(0xff7a12)},
                     {"ActualGame/Dialogs/LevelComplete/Card/Menu", hex(0x4b5568)}});
}

TEST_F(GamePlayScreens, SettingsPauseAndFailure) {
  start(2);
  answerTheCall();
  tap("ActualGame/HUD/SettingsButton");
  shoot("settings", {{"ActualGame/Dialogs/Settings/Card/Done", hex(0x2fb35a)},
                     {"ActualGame/Dialogs/Settings/Card/Music/Switch/On", hex(0x2fb35a)}});
  tap("ActualGame/Dialogs/Settings/Card/Done");
  tap("ActualGame/HUD/PauseButton");
  shoot("pause", {{"ActualGame/Dialogs/Pause/Card/Retry", hex(0xff7a12)},
                  {"ActualGame/Dialogs/Pause/Card/Menu", hex(0x4b5568)}});
  tap("ActualGame/Dialogs/Pause/Card/Resume");
  gm().OnLevelFail();
  run.seconds(0.5);
  shoot("failed", {{"ActualGame/Dialogs/LevelFailed/Card/Retry", hex(0xff7a12)}});
  tap("ActualGame/Dialogs/LevelFailed/Card/Menu");
  run.seconds(0.5);
  shoot("loading", {{"ActualGame/Loading/Panel/Stripe", hex(0xff7a12)}});
}

}  // namespace
