/*
 * Checks how Input turns SDL events into per-frame state for the pointer, keys, touches and
 * gamepads. Injected events wait until engine.runFrame() reads them, so a test injects, runs a
 * frame and then asks. Pressed and released are edges that last one frame, while held and down
 * last until the input is let go. Losing focus or unplugging a pad also lets go of what was held.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace blz {
namespace {

struct InputTest : ::testing::Test {
  void SetUp() override { Log::setEcho(false); }
  // Must stay above input: members are initialised in the order they are declared, and the input
  // system is installed into this engine.
  Engine engine;
  Input& input = InputSystem::install(engine, /*headless=*/true).input();
};

TEST_F(InputTest, PointerEdgesLastExactlyOneFrame) {
  input.injectPointer({100, 200}, true);
  EXPECT_FALSE(input.pointer().down) << "injected input waits for the next read-input step";
  engine.runFrame();
  EXPECT_TRUE(input.pointer().down);
  EXPECT_TRUE(input.pointer().pressed);
  EXPECT_EQ(input.pointer().position, glm::vec2(100, 200));

  // The drag is the movement since the last frame: from (100, 200) to (130, 180) is (30, -20). It
  // falls back to zero in a frame without movement.
  input.injectPointerMove({130, 180});
  engine.runFrame();
  EXPECT_FALSE(input.pointer().pressed);
  EXPECT_TRUE(input.pointer().down);
  EXPECT_EQ(input.pointer().dragDelta, glm::vec2(30, -20));

  engine.runFrame();
  EXPECT_EQ(input.pointer().dragDelta, glm::vec2(0));

  input.injectPointer({130, 180}, false);
  engine.runFrame();
  EXPECT_TRUE(input.pointer().released);
  EXPECT_FALSE(input.pointer().down);
  engine.runFrame();
  EXPECT_FALSE(input.pointer().released);
}

// The pointer shows both edges of a short tap in one frame and is not down after it. Keys differ:
// they put the release off to the next frame.
TEST_F(InputTest, TapWithinOneFrameIsPressedAndReleased) {
  input.injectTap({5, 6});
  engine.runFrame();
  EXPECT_TRUE(input.pointer().pressed);
  EXPECT_TRUE(input.pointer().released);
  EXPECT_FALSE(input.pointer().down);
}

TEST_F(InputTest, MovingWithoutPressingIsNoDrag) {
  input.injectPointerMove({10, 10});
  // Two moves in one frame leave the later position; the 40 pixels between them are no drag
  // because the pointer is up.
  input.injectPointerMove({50, 50});
  engine.runFrame();
  EXPECT_EQ(input.pointer().position, glm::vec2(50, 50));
  EXPECT_EQ(input.pointer().dragDelta, glm::vec2(0));
}

TEST_F(InputTest, KeysHeldPressedReleasedOnTheirFrames) {
  input.injectKey(SDL_SCANCODE_W, true);
  engine.runFrame();
  EXPECT_TRUE(input.keyPressed(SDL_SCANCODE_W));
  EXPECT_TRUE(input.keyHeld(SDL_SCANCODE_W));

  engine.runFrame();
  EXPECT_FALSE(input.keyPressed(SDL_SCANCODE_W));
  EXPECT_TRUE(input.keyHeld(SDL_SCANCODE_W));

  input.injectKey(SDL_SCANCODE_W, true);  // a second down without an up is no new press
  engine.runFrame();
  EXPECT_FALSE(input.keyPressed(SDL_SCANCODE_W));

  input.injectKey(SDL_SCANCODE_W, false);
  engine.runFrame();
  EXPECT_TRUE(input.keyReleased(SDL_SCANCODE_W));
  EXPECT_FALSE(input.keyHeld(SDL_SCANCODE_W));
  engine.runFrame();
  EXPECT_FALSE(input.keyReleased(SDL_SCANCODE_W));
}

// A tap shorter than one frame (down and up read by the same step) is pressed and held in that
// frame and released in the next; a second tap in the next frame is a new press.
TEST_F(InputTest, KeyTappedBetweenTwoFramesCountsAsPressedAndHeld) {
  input.injectKey(SDL_SCANCODE_ESCAPE, true);
  input.injectKey(SDL_SCANCODE_ESCAPE, false);
  engine.runFrame();
  EXPECT_TRUE(input.keyPressed(SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(input.keyHeld(SDL_SCANCODE_ESCAPE));
  EXPECT_FALSE(input.keyReleased(SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(input.backPressed());

  engine.runFrame();
  EXPECT_FALSE(input.keyPressed(SDL_SCANCODE_ESCAPE));
  EXPECT_FALSE(input.keyHeld(SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(input.keyReleased(SDL_SCANCODE_ESCAPE));

  // The first up must not be put off to the next frame here, or it would release a key that is
  // down again. The second frame is run to catch just that.
  input.injectKey(SDL_SCANCODE_ESCAPE, true);
  input.injectKey(SDL_SCANCODE_ESCAPE, false);
  input.injectKey(SDL_SCANCODE_ESCAPE, true);  // tapped and pressed again: stays down
  engine.runFrame();
  engine.runFrame();
  EXPECT_TRUE(input.keyHeld(SDL_SCANCODE_ESCAPE));
  EXPECT_FALSE(input.keyReleased(SDL_SCANCODE_ESCAPE));
}

TEST_F(InputTest, BackKeyConsumedByTheUiIsNotPressedForTheRestOfTheFrame) {
  input.injectKey(SDL_SCANCODE_ESCAPE, true);
  engine.runFrame();
  input.consumeBack();
  EXPECT_FALSE(input.backPressed());
  EXPECT_TRUE(input.keyPressed(SDL_SCANCODE_ESCAPE)) << "the key itself is still seen";
  // The up is needed for the next down to count as a new press, since the key is still held.
  input.injectKey(SDL_SCANCODE_ESCAPE, false);
  input.injectKey(SDL_SCANCODE_ESCAPE, true);
  engine.runFrame();
  EXPECT_TRUE(input.backPressed()) << "consumed for one frame only";
}

TEST_F(InputTest, BackKeyIsEscapeOrSystemBack) {
  for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    input.injectKey(key, true);
    engine.runFrame();
    EXPECT_TRUE(input.backPressed()) << key;
    engine.runFrame();
    EXPECT_FALSE(input.backPressed()) << key;
    // This up is read in the first frame of the next pass, together with the other key's down.
    input.injectKey(key, false);
  }
}

TEST_F(InputTest, LosingFocusReleasesHeldKeysAndPointer) {
  input.injectKey(SDL_SCANCODE_A, true);
  input.injectPointer({1, 1}, true);
  engine.runFrame();
  // SDL reports window changes as one event type, with the actual change in window.event, so both
  // fields are set.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.injectEvent(focus);
  engine.runFrame();
  EXPECT_FALSE(input.keyHeld(SDL_SCANCODE_A));
  EXPECT_TRUE(input.keyReleased(SDL_SCANCODE_A));
  EXPECT_TRUE(input.pointer().released);
  EXPECT_TRUE(input.focusLost());
  engine.runFrame();
  EXPECT_FALSE(input.focusLost()) << "for the frame that saw it";
  // Minimising the window counts as losing focus too.
  focus.window.event = SDL_WINDOWEVENT_MINIMIZED;
  input.injectEvent(focus);
  engine.runFrame();
  EXPECT_TRUE(input.focusLost());
}

TEST_F(InputTest, FirstFingerDrivesThePointerSecondOnlyTouches) {
  input.injectTouch(7, {640, 360}, true);
  input.injectTouch(8, {100, 100}, true);
  engine.runFrame();
  EXPECT_TRUE(input.pointer().pressed);
  EXPECT_EQ(input.pointer().id, 7);
  EXPECT_NEAR(input.pointer().position.x, 640, 0.01);
  // Asserted, not just expected, because the list is indexed below.
  ASSERT_EQ(input.touches().size(), 2u);

  // A second touch with the same finger id is a move: from y 100 to y 150 gives the drag of 50.
  input.injectTouch(8, {100, 150}, true);
  input.injectTouch(7, {640, 360}, false);
  engine.runFrame();
  EXPECT_TRUE(input.pointer().released);
  EXPECT_NEAR(input.touches()[1].dragDelta.y, 50, 0.01);
  // Finger 7 keeps its place at index 0 in the frame that lifts it, so finger 8 is still at index
  // 1.
  EXPECT_TRUE(input.touches()[0].released);

  engine.runFrame();
  ASSERT_EQ(input.touches().size(), 1u) << "lifted fingers leave the list a frame later";
  EXPECT_FALSE(input.pointer().down) << "the second finger does not take over the pointer";
}

TEST_F(InputTest, GamepadHotPlugButtonsAndAxes) {
  EXPECT_FALSE(input.gamepads().connected());
  input.injectGamepadButton(SDL_CONTROLLER_BUTTON_A, true);  // no pad yet: ignored
  input.injectGamepadConnected(true);
  input.injectGamepadButton(SDL_CONTROLLER_BUTTON_A, true);
  input.injectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, -1.0f);
  input.injectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.1f);
  engine.runFrame();
  // Held by reference, so the same variable shows the new state after each later frame.
  const Gamepads& pads = input.gamepads();
  EXPECT_TRUE(pads.connected());
  EXPECT_TRUE(pads.buttonPressed(SDL_CONTROLLER_BUTTON_A));
  EXPECT_FLOAT_EQ(pads.axis(SDL_CONTROLLER_AXIS_LEFTX), -1.0f);
  EXPECT_FLOAT_EQ(pads.axis(SDL_CONTROLLER_AXIS_LEFTY), 0.0f) << "inside the dead zone";

  engine.runFrame();
  EXPECT_FALSE(pads.buttonPressed(SDL_CONTROLLER_BUTTON_A));
  EXPECT_TRUE(pads.buttonHeld(SDL_CONTROLLER_BUTTON_A));

  // Button A was never let go, so the release seen below comes from the unplugging alone.
  input.injectGamepadConnected(false);
  engine.runFrame();
  EXPECT_FALSE(pads.connected());
  EXPECT_TRUE(pads.buttonReleased(SDL_CONTROLLER_BUTTON_A)) << "unplugging lets go of buttons";
  EXPECT_FLOAT_EQ(pads.axis(SDL_CONTROLLER_AXIS_LEFTX), 0.0f);
}

TEST_F(InputTest, ListenersSeeEveryEventAndConsumedFlagLastsOneFrame) {
  std::vector<Uint32> seen;
  int id = input.addEventListener([&](const SDL_Event& e) { seen.push_back(e.type); });
  input.injectKey(SDL_SCANCODE_F11, true);
  // A tap arrives as four mouse events, a motion before the down and another before the up. With
  // the key that makes five.
  input.injectTap({1, 2});
  engine.runFrame();
  EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN,
                                       SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP}));

  input.consumePointer();
  EXPECT_TRUE(input.pointerConsumedByUi());
  input.removeEventListener(id);
  // The listener is gone by now, so this event must leave the count at five.
  input.injectKey(SDL_SCANCODE_F11, false);
  engine.runFrame();
  EXPECT_FALSE(input.pointerConsumedByUi());
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(InputTest, ClosingTheWindowAsksTheEngineToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input.injectEvent(quit);
  engine.runFrame();
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace blz
