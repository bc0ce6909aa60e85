/*
 * Checks how routines wait and end, and how operations are called by name: delayed, repeated, as
 * messages and as answers to events. The Timed behaviour notes each step together with the frame
 * number, so a test can compare the exact frame in which a wait ended. Frames last 1/60 s, which
 * makes one second 60 frames. A routine runs up to its first wait as soon as it is started, and
 * the engine's frames carry it on from there.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

using blz::Engine;
using blz::Routine;

namespace {

// Records the frame number at which each step of its routines runs.
class Timed : public blz::Behaviour {
 public:
  std::vector<std::string> events;
  int calls = 0;

  std::string at(const std::string& what) {
    return what + "@" + std::to_string(time().frameCount());
  }

  Routine waitTwoSeconds() {
    events.push_back(at("start"));
    co_await blz::waitSeconds(2);
    events.push_back(at("after2s"));
  }
  Routine zeroWait() {
    co_await blz::waitSeconds(0);
    events.push_back(at("zero"));
  }
  Routine realWait() {
    co_await blz::waitRealSeconds(1);
    events.push_back(at("real"));
  }
  Routine physicsWait() {
    co_await blz::nextPhysicsStep();
    events.push_back(at("physics") + (time().inPhysicsStep() ? "-in-step" : ""));
  }
  Routine child() {
    co_await blz::waitSeconds(0.5);
    events.push_back(at("child"));
  }
  Routine parent() {
    // The parent goes on in the same frame in which the child ends, as "child@30" and "parent@30"
    // show.
    co_await child();
    events.push_back(at("parent"));
  }
  Routine restarting() {
    events.push_back(at("loop"));
    co_await blz::waitSeconds(1);
    // Starts a fresh copy of itself until three entries exist: the tests see loops at frames 30,
    // 90 and 150, and the third copy ends without a successor.
    if (events.size() < 3) startRoutine(restarting());
  }
  Routine failing() {
    // The wait moves the throw out of startRoutine and into a frame run by the engine.
    co_await blz::nextFrame();
    throw std::runtime_error("the hose burst");
  }
  void Tick() { ++calls; }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blz::Log::setEcho(false);
    blz::Log::clear();
    // Calls by name find Tick through this registration. "Nope" and "Honk" are left unregistered
    // on purpose for the tests of missing operations.
    blz::TypeRegistry::global().component<Timed>("Timed").op("Tick", &Timed::Tick);
  }
  Engine engine;
  // Uses engine in its initializer, so engine must stay declared above it.
  Timed& timed = engine.createObject("T").addComponent<Timed>();
};

TEST_F(RoutineTest, ScaledWaitResumesOnExactFrame) {
  engine.runFrame();  // frame 1
  // Started at frame 1, due 2 * 60 = 120 frames later, at frame 121.
  timed.startRoutine(timed.waitTwoSeconds());
  engine.runFrames(119);
  EXPECT_EQ(timed.events, (std::vector<std::string>{"start@1"}));
  engine.runFrame();  // frame 121: 2 s after frame 1
  EXPECT_EQ(timed.events.back(), "after2s@121");
}

TEST_F(RoutineTest, ZeroWaitResumesNextFrameAndPhysicsWaitInsideStep) {
  engine.runFrame();
  timed.startRoutine(timed.zeroWait());
  timed.startRoutine(timed.physicsWait());
  engine.runFrame();  // frame 2 has a physics step (0.033 s of debt)
  // The zero wait was started first but is noted second: the physics step comes earlier in the
  // frame than the return from timed waits.
  EXPECT_EQ(timed.events, (std::vector<std::string>{"physics@2-in-step", "zero@2"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledButNotRealWaits) {
  timed.startRoutine(timed.waitTwoSeconds());
  timed.startRoutine(timed.realWait());
  // Scaled time now stands still for 200 frames while real time runs on, so the one-second real
  // wait ends at frame 60. The scaled wait still has its full 2 s ahead and ends at 200 + 120 =
  // 320.
  engine.time().setScale(0);
  engine.runFrames(200);
  EXPECT_EQ(timed.events, (std::vector<std::string>{"start@0", "real@60"}));
  engine.time().setScale(1);
  engine.runFrames(120);
  EXPECT_EQ(timed.events.back(), "after2s@320");
}

TEST_F(RoutineTest, AwaitedChildAndSelfRestart) {
  timed.startRoutine(timed.parent());
  engine.runFrames(30);
  EXPECT_EQ(timed.events, (std::vector<std::string>{"child@30", "parent@30"}));
  timed.events.clear();
  timed.startRoutine(timed.restarting());
  engine.runFrames(200);
  EXPECT_EQ(timed.events, (std::vector<std::string>{"loop@30", "loop@90", "loop@150"}));
}

// The three ways are disabling the component, deactivating its object and destroying it. Coming
// back must not revive the old routine, so "start" stays the only entry.
TEST_F(RoutineTest, EndForGoodOnDisableDeactivateAndDestroy) {
  for (int way = 0; way < 3; ++way) {
    std::string name = "O";  // in steps: GCC 12 misreads "O" + std::to_string(way) as an overlap
    name += std::to_string(way);
    auto& o = engine.createObject(name);
    auto& t = o.addComponent<Timed>();
    t.startRoutine(t.waitTwoSeconds());
    if (way == 0) t.setEnabled(false);
    if (way == 1) o.setActive(false);
    if (way == 2) engine.destroy(o);
    engine.runFrame();
    if (way == 0) t.setEnabled(true);
    if (way == 1) o.setActive(true);
    engine.runFrames(200);
    // After way 2 the component is gone and t must not be touched. The first round takes 1 + 200
    // frames, which is why the second starts at frame 201.
    if (way < 2) {
      EXPECT_EQ(t.events,
                (std::vector<std::string>{"start@" + std::to_string(way == 0 ? 0 : 201)}));
    }
  }
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, ErrorEndsRoutineAndIsLogged) {
  timed.startRoutine(timed.failing());
  engine.runFrames(2);
  EXPECT_TRUE(blz::Log::contains("Timed on T: routine: the hose burst"));
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsRunWhileInactiveAndEndOnDestroy) {
  timed.callRepeating("Tick", 1, 0.5);
  // Unlike routines, these calls go on while the object is inactive: the first comes after 1 s at
  // frame 60, the next ones at frames 90 and 120, giving 1 and then 3.
  timed.object().setActive(false);
  engine.runFrames(60);
  EXPECT_EQ(timed.calls, 1);
  engine.runFrames(60);
  EXPECT_EQ(timed.calls, 3);
  timed.cancelCall("Tick");
  EXPECT_FALSE(timed.isCallPending("Tick"));
  engine.runFrames(60);
  EXPECT_EQ(timed.calls, 3);

  timed.callLater("Tick", 0.1);
  engine.destroy(timed.object());
  engine.runFrames(30);
  EXPECT_EQ(engine.delayedCalls().size(), 0u);
}

TEST_F(RoutineTest, DelayedCallToMissingOperationIsLogged) {
  timed.callLater("Nope", 0);
  engine.runFrame();
  EXPECT_TRUE(blz::Log::contains("delayed call: Timed has no operation \"Nope\""));
}

TEST_F(RoutineTest, MessagesReachEveryReceiverAndReportMissingOnes) {
  auto& second = timed.object().addComponent<Timed>();
  EXPECT_TRUE(timed.object().callOperation("Tick"));
  EXPECT_EQ(timed.calls + second.calls, 2);
  EXPECT_FALSE(timed.object().callOperation("Honk", {}, blz::MessageMode::ReceiverOptional));
  // Has to be checked before the next call, which logs this very text.
  EXPECT_FALSE(blz::Log::contains("message \"Honk\" has no receiver on T"));
  timed.object().callOperation("Honk");
  EXPECT_TRUE(blz::Log::contains("message \"Honk\" has no receiver on T"));
}

TEST_F(RoutineTest, AnEventReachesOnlyItsLatestLiveAnswer) {
  blz::Events& events = engine.events();
  EXPECT_FALSE(events.raise("FireOut"));
  auto& later = engine.createObject("Later").addComponent<Timed>();
  events.answer("FireOut", timed, "Tick");
  events.answer("FireOut", later, "Tick");
  EXPECT_TRUE(events.raise("FireOut"));
  EXPECT_EQ(timed.calls, 0);
  EXPECT_EQ(later.calls, 1);

  engine.destroy(later.object());
  engine.runFrame();
  // The later answer replaced the earlier one for good: when its object is gone the event has no
  // answer, and timed does not step in again.
  EXPECT_FALSE(events.answered("FireOut"));
  EXPECT_FALSE(events.raise("FireOut"));

  // Here an answer exists but its operation does not, so raise still returns false and also logs
  // the reason.
  events.answer("Siren", timed, "Honk");
  EXPECT_FALSE(events.raise("Siren"));
  EXPECT_TRUE(blz::Log::contains("event \"Siren\": its answer has no operation \"Honk\""));
}

}  // namespace
