/*
 * Checks how PointerDispatch turns the pointer state into press and drag calls on the behaviours
 * of an object. A press asks the picker what lies under the point, and the object found gets the
 * drags of the following frames until release. A miss, a press taken by the UI or a disabled
 * behaviour leads to no call.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerDispatch.h"

namespace blz {
namespace {

struct Hose : Behaviour {
  int presses = 0, drags = 0;
  bool fail = false;
  void onPointerPress() override {
    ++presses;
    if (fail) throw std::runtime_error("nozzle stuck");
  }
  void onPointerDrag() override { ++drags; }
};

// The world under the pointer: one object filling the left half of the screen.
struct PointerDispatchTest : ::testing::Test {
  void SetUp() override {
    Log::setEcho(false);
    // A null result means that nothing is under the point.
    PointerDispatch::install(engine).setPicker(
        [this](glm::vec2 p) -> SceneObject* { return p.x < 640 ? &target : nullptr; });
  }
  Engine engine;
  Input& input = InputSystem::install(engine, /*headless=*/true).input();
  SceneObject& target = engine.createObject("Valve");
  Hose& hose = target.addComponent<Hose>();
};

TEST_F(PointerDispatchTest, PressThenDragEveryFrameUntilRelease) {
  input.injectPointer({100, 100}, true);
  engine.runFrame();
  EXPECT_EQ(hose.presses, 1);
  EXPECT_EQ(hose.drags, 0);

  input.injectPointerMove({900, 100});  // off the object: the drag stays with it
  // The pointer moves only once, yet three frames give three drags: a drag is called per frame,
  // not per movement.
  engine.runFrames(3);
  EXPECT_EQ(hose.drags, 3);

  input.injectPointer({900, 100}, false);
  engine.runFrames(2);
  EXPECT_EQ(hose.drags, 3);
  EXPECT_EQ(hose.presses, 1);
}

TEST_F(PointerDispatchTest, NothingWhenMissedTakenByUiOrDisabled) {
  input.injectTap({900, 100});
  engine.runFrame();

  struct Ui : EngineSystem {  // stands in for the UI, which runs before the dispatch
    void readInput(Engine& e) override { e.service<Input>().consumePointer(); }
  };
  Engine other;
  Input& otherInput = InputSystem::install(other, true).input();
  // Order matters: the system is added after input and before the dispatch, so the press is
  // already consumed when the dispatch looks at it.
  other.addSystem(std::make_unique<Ui>());
  SceneObject& button = other.createObject("Behind a button");
  Hose& covered = button.addComponent<Hose>();
  PointerDispatch::install(other).setPicker([&](glm::vec2) { return &button; });
  otherInput.injectTap({1, 1});
  other.runFrame();
  EXPECT_EQ(covered.presses, 0);

  hose.setEnabled(false);
  input.injectTap({100, 100});
  engine.runFrame();
  EXPECT_EQ(hose.presses, 0);
}

TEST_F(PointerDispatchTest, AFailingHookIsLoggedAndTheOthersStillRun) {
  hose.fail = true;
  // Added after the failing component, to show that the exception does not end the round of calls.
  Hose& second = target.addComponent<Hose>();
  Log::clear();
  input.injectTap({100, 100});
  engine.runFrame();
  EXPECT_EQ(second.presses, 1);
  ASSERT_FALSE(Log::texts().empty());
  EXPECT_NE(Log::texts()[0].find("nozzle stuck"), std::string::npos) << Log::texts()[0];
}

}  // namespace
}  // namespace blz
