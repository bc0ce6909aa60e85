/*
 * Tests the components that switch or destroy objects after a delay, and the one that sets the
 * time scale. Each test builds its own headless run and objects in code, with no scene file. Most
 * checks come in pairs, one just short of the delay and one just past it, so that firing too early
 * fails as well as firing too late.
 */
#include <gtest/gtest.h>

#include "platform/core/TypeRegistry.h"
#include "support/TestRun.h"
#include "timing/AutoActive.h"
#include "timing/AutoDestroy.h"
#include "timing/AutoTimeScale.h"
#include "timing/Destroy.h"
#include "timing/SetActiveStatus.h"
#include "timing/SetActiveStatusMultiObj.h"
#include "timing/register_timing.h"

namespace {

TEST(AutoActiveTest, SwitchesItsTargetOffOnTheScaledClockAfterEachActivation) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& briefing = rig.engine.createObject("Briefing");
  auto& button = rig.engine.createObject("Button");
  // Inactive while the timer is filled in, so the delay starts from an activation that already
  // sees every field.
  briefing.setActive(false);
  auto& timer = briefing.addComponent<game::AutoActive>();
  timer.activeStatus = game::Status::DeActive;
  timer.TargetObj = blz::Ref<blz::SceneObject>(button);
  timer.Delay = 1.5f;
  briefing.setActive(true);
  rig.engine.time().setScale(0.5f);  // frames of 1/60 s then carry 1/120 s of game time
  // 2.9 s of frames at half scale carry 1.45 s of game time, short of the 1.5 s delay; the 0.2 s
  // after the check bring it to 1.55 s.
  rig.engine.runFor(2.9);
  EXPECT_TRUE(button.activeFlag());
  rig.engine.runFor(0.2);
  EXPECT_FALSE(button.activeFlag());
}

TEST(SetActiveStatusTest, ADeactivationMidDelayStartsAFreshFullDelayOnReactivation) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& hint = rig.engine.createObject("Hint");
  auto& timer = hint.addComponent<game::SetActiveStatus>();
  timer.Delay = 2;
  rig.engine.runFor(0.5);
  hint.setActive(false);
  rig.engine.runFor(3);
  hint.setActive(true);
  // Had the 0.5 s from before the switch-off counted, 0.5 + 1.9 = 2.4 s would be past the 2 s
  // delay and the hint already off.
  rig.engine.runFor(1.9);
  EXPECT_TRUE(hint.activeFlag()) << "the first delay was cancelled";
  rig.engine.runFor(0.2);
  EXPECT_FALSE(hint.activeFlag());
}

TEST(SetActiveStatusMultiObjTest, SwitchesEveryListedObjectInTheSameFrame) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& props = rig.engine.createObject("Props");
  auto& timer = props.addComponent<game::SetActiveStatusMultiObj>();
  timer.Delay = 1;
  timer.activeStatus = game::ObjActiveStatus::DeActive;
  for (const char* name : {"Cone", "Barrier", "Sign"})
    timer.Obj.emplace_back(&rig.engine.createObject(name));
  bool together = true;
  while (rig.engine.time().gameClock() < 1.5) {
    rig.engine.runFrame();
    const int on =
        timer.Obj[0]->activeFlag() + timer.Obj[1]->activeFlag() + timer.Obj[2]->activeFlag();
    // Looked at after every frame and never reset to true, so a single frame with one or two
    // objects on fails the test.
    together = together && (on == 0 || on == 3);
  }
  EXPECT_TRUE(together);
  // Needed beside the check above, which would also hold if nothing had ever been switched.
  EXPECT_FALSE(timer.Obj[2]->activeFlag());
}

TEST(LifetimeTest, DestroyersWaitOnTheScaledClockAndTheTimeScaleIsSetOnce) {
  support::TestRun rig{{.input = true, .render = true}};
  game::registerTimingTypes();
  auto& smoke = rig.engine.createObject("Smoke");
  smoke.addComponent<game::AutoDestroy>();
  auto& sparks = rig.engine.createObject("Sparks");
  sparks.addComponent<game::Destroy>();
  // These references turn false once their object is destroyed, so they can still be asked
  // afterwards.
  const blz::Ref<blz::SceneObject> smokeRef(smoke), sparksRef(sparks);
  rig.engine.createObject("Clock").addComponent<game::AutoTimeScale>().TimeScale = 0;
  rig.engine.runFrames(600);  // the time scale is 0 from the first frame: no game time passes
  EXPECT_TRUE(smokeRef);
  EXPECT_TRUE(sparksRef);
  // Holds only because the component does not write its 0 again on later frames; otherwise the
  // clock would stop and neither object would go.
  rig.engine.time().setScale(1);
  rig.engine.runFor(2.05);
  EXPECT_TRUE(smokeRef);
  EXPECT_FALSE(sparksRef) << "Destroy after 2 s";
  rig.engine.runFor(1);
  EXPECT_FALSE(smokeRef) << "AutoDestroy after 3 s";
}

}  // namespace
