/*
 * Checks that the bot's taps, stick and pedal values and key presses reach the engine as real
 * input. Each test gives orders through the controls, runs a frame, then reads the result from a
 * button's counter or the input service. The frame between order and check is essential, because
 * injected input is taken up only when a frame runs.
 */
#include "bot/BotControls.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/register_ui.h"

namespace {

// Counts button presses; no test calls Count directly, so the number rises only when a tap travels
// through the UI.
class TapCounter : public blz::Behaviour {
 public:
  int taps = 0;
  void Count() { ++taps; }
};

class BotControlsTest : public ::testing::Test {
 protected:
  static blz::EngineConfig config() {
    blz::EngineConfig c;
    c.contentDir = std::string(BLZ_SOURCE_DIR) + "/tests/bot/fixtures/content";
    return c;
  }
  // The type registry is global, so registration happens once for the suite, before a scene naming
  // these types is loaded.
  static void SetUpTestSuite() {
    blz::registerUiTypes();
    blz::TypeRegistry::global().component<TapCounter>("TapCounter").op("Count", &TapCounter::Count);
  }
  BotControlsTest() {
    blz::Log::setEcho(false);
    blz::InputSystem::install(engine, true);
    blz::UiSystem::install(engine);
  }
  blz::Input& input() { return engine.service<blz::Input>(); }

  blz::Engine engine{config()};
};

TEST_F(BotControlsTest, TapsReachTheButtonAtTheNextReadInputStep) {
  engine.loadSceneNow("Buttons");
  engine.runFrame();
  game::BotControls controls(engine);
  auto& counter = *engine.find("Game")->component<TapCounter>();

  EXPECT_TRUE(controls.tap(*engine.find("Canvas/Answer")));
  EXPECT_EQ(counter.taps, 0) << "injected input waits for the read-input step";
  engine.runFrame();
  EXPECT_EQ(counter.taps, 1);

  EXPECT_FALSE(controls.tap(*engine.find("Canvas/Covered")));
  EXPECT_EQ(controls.refusal(), "Canvas/Covered is covered by Canvas/Panel");
  // Scaling to zero leaves the button in the scene but with nothing to hit, which gives a
  // different refusal from being covered.
  engine.find("Canvas/Answer")->setScaleInParent(glm::vec3(0));
  EXPECT_FALSE(controls.tap(*engine.find("Canvas/Answer")));
  EXPECT_EQ(controls.refusal(), "Canvas/Answer is not on screen");
  // This frame would deliver a tap injected despite a refusal; the count staying at 1 shows there
  // was none.
  engine.runFrame();
  EXPECT_EQ(counter.taps, 1);
}

TEST_F(BotControlsTest, DrivesThroughAVirtualPadThatReadsBackTheValuesAsked) {
  game::BotControls controls(engine);
  controls.drive({0.5f, 0, -0.25f, false});
  engine.runFrame();
  const blz::Gamepads& pad = input().gamepads();
  ASSERT_TRUE(pad.connected());
  // SDL axes are 16-bit integers, so half of 32767, 16383.5, must be rounded; hence the tolerance,
  // while zero is compared exactly.
  EXPECT_NEAR(pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0.5f, 1e-3);
  EXPECT_NEAR(pad.axis(SDL_CONTROLLER_AXIS_LEFTX), -0.25f, 1e-3);
  EXPECT_EQ(pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0);

  // Backing up is the brake held; the handbrake is the pad's B.
  controls.drive({-0.6f, 0, 1, true});
  engine.runFrame();
  EXPECT_NEAR(pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0.6f, 1e-3);
  EXPECT_EQ(pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0);
  EXPECT_NEAR(pad.axis(SDL_CONTROLLER_AXIS_LEFTX), 1, 1e-3);
  EXPECT_TRUE(pad.buttonHeld(SDL_CONTROLLER_BUTTON_B));

  // The cannon turns left for a positive control: the right stick pushed left.
  controls.turnCannon(0.5f);
  controls.holdKey(SDL_SCANCODE_E, true);
  engine.runFrame();
  EXPECT_NEAR(pad.axis(SDL_CONTROLLER_AXIS_RIGHTX), -0.5f, 1e-3);
  EXPECT_TRUE(input().keyHeld(SDL_SCANCODE_E));
  // One call must undo the steering, brake, handbrake, cannon and key together.
  controls.releaseAll();
  engine.runFrame();
  EXPECT_FALSE(input().keyHeld(SDL_SCANCODE_E));
  EXPECT_FALSE(pad.buttonHeld(SDL_CONTROLLER_BUTTON_B));
  EXPECT_EQ(pad.axis(SDL_CONTROLLER_AXIS_LEFTX), 0);
  EXPECT_EQ(pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0);
  EXPECT_EQ(pad.axis(SDL_CONTROLLER_AXIS_RIGHTX), 0);
}

}  // namespace
