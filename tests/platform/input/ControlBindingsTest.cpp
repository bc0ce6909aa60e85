/*
 * Checks the rules for changing controls: a key or pad button serves one action, so a rebind that
 * takes one already in use swaps it or strips it from its old action, and reserved keys are
 * refused. Tests of the rules start from the defaults; the last test edits the bindings inside
 * Input and runs frames to show that action queries follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/ControlBindings.h"
#include "platform/input/InputSystem.h"

namespace blz {
namespace {

using Kind = ControlBindings::Outcome::Kind;

TEST(ControlBindingsTest, RebindingKeepsEveryKeyOnOneAction) {
  struct Case {
    const char* what;
    ControlAction action;
    // An action has several key slots, counted from 0.
    int slot;
    SDL_Scancode key;
    Kind kind;
    std::string message;
    SDL_Scancode accelerate, brake;  // Accelerate's and BrakeReverse's first keys afterwards
  };
  // By default W is Accelerate's first key and S is BrakeReverse's. Giving S to Accelerate pushes
  // W out, and W moves to BrakeReverse; a refused or unchanged rebind leaves both as they were.
  const std::vector<Case> cases = {
      {"a free key", ControlAction::Accelerate, 0, SDL_SCANCODE_K, Kind::Bound,
       "K now does ACCELERATE", SDL_SCANCODE_K, SDL_SCANCODE_S},
      {"another action's key swaps", ControlAction::Accelerate, 0, SDL_SCANCODE_S, Kind::Swapped,
       "S now does ACCELERATE; BRAKE / REVERSE takes W", SDL_SCANCODE_S, SDL_SCANCODE_W},
      {"its own key", ControlAction::Accelerate, 0, SDL_SCANCODE_W, Kind::Unchanged,
       "W stays on ACCELERATE", SDL_SCANCODE_W, SDL_SCANCODE_S},
      {"Escape is refused", ControlAction::Accelerate, 0, SDL_SCANCODE_ESCAPE, Kind::Refused,
       "Escape is kept for going back", SDL_SCANCODE_W, SDL_SCANCODE_S},
      {"F3 is refused", ControlAction::BrakeReverse, 0, SDL_SCANCODE_F3, Kind::Refused,
       "F3 is kept for the frame times", SDL_SCANCODE_W, SDL_SCANCODE_S},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh defaults for each case, so no case builds on the one before.
    ControlBindings bindings = ControlBindings::defaults();
    const auto outcome = bindings.rebindKey(c.action, c.slot, c.key);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(bindings.key(ControlAction::Accelerate, 0), c.accelerate);
    EXPECT_EQ(bindings.key(ControlAction::BrakeReverse, 0), c.brake);
    EXPECT_TRUE(bindings.valid());
  }
}

TEST(ControlBindingsTest, AKeyFromAnEmptySlotLeavesItsOldActionWithout) {
  ControlBindings bindings = ControlBindings::defaults();
  // Pause's second slot is empty, so there is no key to hand back in a swap. Handbrake's first
  // slot ends up as SDL_SCANCODE_UNKNOWN, the mark of an empty slot.
  const auto outcome = bindings.rebindKey(ControlAction::Pause, 1, SDL_SCANCODE_SPACE);
  EXPECT_EQ(outcome.message, "SPACE now does PAUSE; HANDBRAKE lost it");
  EXPECT_EQ(bindings.key(ControlAction::Handbrake, 0), SDL_SCANCODE_UNKNOWN);
  EXPECT_EQ(bindings.actionOfKey(SDL_SCANCODE_SPACE), ControlAction::Pause);
}

TEST(ControlBindingsTest, PadButtonsSwapAndDefaultsComeBack) {
  ControlBindings bindings = ControlBindings::defaults();
  // A starts on Accelerate and B on Handbrake, so the two buttons trade places.
  const auto outcome = bindings.rebindPadButton(ControlAction::Handbrake, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(outcome.message, "PAD A now does HANDBRAKE; ACCELERATE takes PAD B");
  EXPECT_EQ(bindings.padButton(ControlAction::Accelerate), SDL_CONTROLLER_BUTTON_B);
  EXPECT_NE(bindings, ControlBindings::defaults());
  bindings.restoreDefaults();
  EXPECT_EQ(bindings, ControlBindings::defaults());
}

TEST(ControlBindingsTest, DoubledOrReservedKeysAreNotValid) {
  ControlBindings doubled = ControlBindings::defaults();
  // Unlike rebindKey, setKey writes the slot without settling conflicts: W is now on both
  // Accelerate and Pause, and valid() has to notice.
  doubled.setKey(ControlAction::Pause, 1, SDL_SCANCODE_W);
  EXPECT_FALSE(doubled.valid());
  ControlBindings reserved = ControlBindings::defaults();
  reserved.setKey(ControlAction::Pause, 0, SDL_SCANCODE_F9);
  EXPECT_FALSE(reserved.valid());
  EXPECT_TRUE(ControlBindings::defaults().valid());
}

TEST(ControlBindingsTest, TheInputLayerUsesARebindAtOnce) {
  Log::setEcho(false);
  Engine engine;
  Input& input = InputSystem::install(engine, /*headless=*/true).input();
  input.bindings().rebindKey(ControlAction::Accelerate, 0, SDL_SCANCODE_K);
  input.injectKey(SDL_SCANCODE_K, true);
  engine.runFrame();
  EXPECT_TRUE(input.actionPressed(ControlAction::Accelerate));
  EXPECT_TRUE(input.actionHeld(ControlAction::Accelerate));
  // K goes up and W goes down in the same frame, so the action can only still be held if W is
  // bound to it.
  input.injectKey(SDL_SCANCODE_K, false);
  input.injectKey(SDL_SCANCODE_W, true);
  engine.runFrame();
  EXPECT_FALSE(input.actionHeld(ControlAction::Accelerate)) << "W no longer accelerates";
  // The pad has to be connected before its button is injected, as buttons without a pad are
  // ignored.
  input.injectGamepadConnected(true);
  input.injectGamepadButton(SDL_CONTROLLER_BUTTON_START, true);
  engine.runFrame();
  EXPECT_TRUE(input.actionPressed(ControlAction::Pause));
}

}  // namespace
}  // namespace blz
