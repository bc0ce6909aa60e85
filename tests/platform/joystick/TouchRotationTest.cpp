#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/joystick/TouchRotation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

using blz::TouchRotation;

namespace {

class TouchRotationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blz::Log::setEcho(false);
    input = &blz::InputSystem::install(engine, true).input();
    blz::SceneObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<blz::Canvas>();
    blz::SceneObject& pad = engine.createObject("TouchPad", &canvas);
    auto& rect = pad.addComponent<blz::RectLayout>();  // the right half of the screen
    rect.setAnchors({0.5f, 0}, {1, 1});
    rect.size = {0, 0};
    cannon = &engine.createObject("CannonGun");
    cannon->setLocalAngles(glm::vec3(10, 5, 0));  // starts slightly turned, and tipped
    rotation = &cannon->addComponent<TouchRotation>();
    rotation->touchPad = &pad;
  }
  float yaw() const { return blz::wrapAngle(cannon->localAngles().y); }

  blz::Engine engine;
  blz::Input* input = nullptr;
  blz::SceneObject* cannon = nullptr;
  TouchRotation* rotation = nullptr;
};

TEST_F(TouchRotationTest, TheYawFollowsTheAxisAndNeverLeavesItsBounds) {
  struct Step {
    float axis;
    double seconds;
    float expectedYaw;
  };
  // 60 degrees a second at full axis, from 5 degrees, within [-45, 45].
  const Step steps[] = {{0.5f, 1, 35}, {1, 5, 45},    {0, 1, 45},
                        {-1, 1, -15},  {-1, 10, -45}, {0.25f, 2, -15}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.axis);
    rotation->setBotAxis(s.axis);
    engine.runFor(s.seconds);
    EXPECT_NEAR(yaw(), s.expectedYaw, 0.6f);
    EXPECT_GE(yaw(), -45 - 1e-3f);
    EXPECT_LE(yaw(), 45 + 1e-3f);
  }
  // About the vertical axis only.
  EXPECT_NEAR(cannon->localAngles().x, 0, 1e-3f);
  EXPECT_NEAR(cannon->localAngles().z, 0, 1e-3f);
  // Bounds written by the level: a yaw outside them comes inside at the next frame.
  rotation->minimumAngle = 0;
  rotation->maximumAngle = 20;
  rotation->setBotAxis(0);
  engine.runFrame();
  EXPECT_NEAR(yaw(), 0, 1e-3f);
  rotation->setBotAxis(1);
  engine.runFor(2);
  EXPECT_NEAR(yaw(), 20, 1e-3f);
}

TEST_F(TouchRotationTest, DisabledItDoesNotTurn) {
  engine.runFrame();
  rotation->setEnabled(false);
  rotation->setBotAxis(1);
  input->injectKey(SDL_SCANCODE_Q, true);
  engine.runFor(2);
  EXPECT_NEAR(yaw(), 5, 1e-3f);
  rotation->setEnabled(true);
  engine.runFor(0.5);
  EXPECT_NEAR(yaw(), 35, 0.6f);
}

// Aiming between two fires a few degrees apart: a tap of Q or E nudges the cannon, a hold
// turns it faster and faster up to full speed; a small push of the stick aims finely, a full
// push turns at full speed.
TEST_F(TouchRotationTest, KeysAndStickAimFinelyAndTurnFastWhenHeld) {
  rotation->minimumAngle = -180;
  rotation->maximumAngle = 180;
  struct Case {
    const char* how;
    SDL_Scancode key;  // or the stick
    float stick;
    int frames;
    float turned;  // degrees, at 60 a second of full axis
  };
  const Case cases[] = {
      {"tap of Q", SDL_SCANCODE_Q, 0, 5, 1.6f},
      {"tap of E", SDL_SCANCODE_E, 0, 5, -1.6f},
      {"half a second of Q", SDL_SCANCODE_Q, 0, 30, 14.1f},
      {"two seconds of E", SDL_SCANCODE_E, 0, 120, -98.7f},
      {"stick half way right past its dead zone", SDL_SCANCODE_UNKNOWN, 0.575f, 30, -8.3f},
      {"stick full right", SDL_SCANCODE_UNKNOWN, 1, 30, -30},
  };
  input->injectGamepadConnected(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const float before = yaw();
    if (c.key != SDL_SCANCODE_UNKNOWN) input->injectKey(c.key, true);
    input->injectGamepadAxis(SDL_CONTROLLER_AXIS_RIGHTX, c.stick);
    engine.runFrames(c.frames);
    if (c.key != SDL_SCANCODE_UNKNOWN) input->injectKey(c.key, false);
    input->injectGamepadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    engine.runFrames(2);
    EXPECT_NEAR(yaw() - before, c.turned, 0.3f);
  }
  // Let go and pressed again, a key starts slowly again.
  const float before = yaw();
  input->injectKey(SDL_SCANCODE_Q, true);
  engine.runFrames(5);
  EXPECT_NEAR(yaw() - before, 1.6f, 0.3f);
  input->injectKey(SDL_SCANCODE_Q, false);
}

TEST_F(TouchRotationTest, TheTouchPadTurnsItAsFastAsTheFingerMoves) {
  engine.runFrame();
  const float before = yaw();

  // A finger on the pad dragged left 5 pixels a frame: 300 px/s of 600 is half axis, 30 deg/s.
  glm::vec2 at{1000, 300};
  input->injectTouch(7, at, true);
  engine.runFrame();
  for (int frame = 0; frame < 60; ++frame) {
    at.x -= 5;
    input->injectTouch(7, at, true);
    engine.runFrame();
  }
  EXPECT_NEAR(yaw() - before, 30, 1);
  EXPECT_NEAR(rotation->axis(), 0.5f, 0.01f);
  input->injectTouch(7, at, false);
  engine.runFrames(10);
  EXPECT_NEAR(yaw() - before, 30, 1);
  // A drag that starts off the pad does nothing.
  input->injectTouch(8, {200, 300}, true);
  engine.runFrame();
  input->injectTouch(8, {100, 300}, true);
  engine.runFrames(3);
  EXPECT_NEAR(yaw() - before, 30, 1);
}

}  // namespace
