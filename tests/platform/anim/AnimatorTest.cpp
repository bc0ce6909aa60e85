/*
 * Drives animators through whole engine frames and checks both the state they report and the pose
 * they leave on the object. The ladder's state machine comes from a scene file, while the other
 * tests fill in parameters, states and transitions on an animator already attached to an object. A
 * test sets its parameters first and runs a frame before it looks for the transition. Calls to
 * play() and setEnabled() are checked at once, with no frame between.
 */
#include <algorithm>

#include "AnimTestFixture.h"
#include "platform/core/TypeRegistry.h"

namespace blz {
namespace {

TEST_F(AnimTest, LadderRaisesExtendsAndFoldsByItsBoolsAndTrigger) {
  engine.loadSceneNow("tests/platform/anim/fixtures/ladder.json");
  SceneObject& stair = *engine.find("Truck/Stair");
  SceneObject& section = *engine.find("Truck/Stair/Section");
  Animator& ladder = *stair.component<Animator>();
  engine.runFrame();
  EXPECT_EQ(ladder.currentStateName(), "Folded");

  ladder.setBool("Height", true);  // first raise press
  ladder.setBool("MoveDown", false);
  engine.runFrame();
  EXPECT_TRUE(ladder.isInState("Raise"));
  engine.runFor(1);
  // -60 is halfway between the folded -90 and the raised -30. One degree of tolerance allows for
  // the frame already run since the transition.
  EXPECT_LT(degreesBetween(stair.localRotation(), quatFromEuler({-60, 0, 0})), 1);
  engine.runFor(1.5);
  EXPECT_LT(degreesBetween(stair.localRotation(), quatFromEuler({-30, 0, 0})), 0.01)
      << "a clip that does not loop holds its last key";

  ladder.setTrigger("MoveUpword");  // second press
  ladder.setBool("Height", false);
  engine.runFrame();
  EXPECT_TRUE(ladder.isInState("Extend"));
  engine.runFor(1);
  EXPECT_NEAR(section.localPosition().z, -2, 0.05) << "the clip moves the child by its path";

  ladder.setBool("MoveDown", true);  // lower
  engine.runFrame();
  EXPECT_TRUE(ladder.isInState("Fold"));
  // The section is expected back at its origin within the frame that enters Fold, not drawn in
  // gradually as it was pushed out.
  EXPECT_EQ(section.localPosition(), glm::vec3(0));
  engine.runFor(2.1);
  EXPECT_TRUE(ladder.isInState("Folded")) << "left by its exit time";
  EXPECT_LT(degreesBetween(stair.localRotation(), quatFromEuler({-90, 0, 0})), 0.01);
}

TEST_F(AnimTest, ATriggerFiresOneTransitionAndWaitsUntilOneTestsIt) {
  Animator& a = addAnimator();
  a.parameters = {{"Go", AnimParameterType::Trigger}, {"Ready", AnimParameterType::Bool}};
  a.states = {state("A"), state("B"), state("C")};
  a.states[0].transitions = {when("B", "Ready")};
  a.states[1].transitions = {when("C", "Go")};
  // B and C lead to each other on the same trigger, so a trigger that stayed set would swing the
  // animator between them.
  a.states[2].transitions = {when("B", "Go")};

  a.setTrigger("Go");
  engine.runFrames(3);
  EXPECT_TRUE(a.isInState("A")) << "nothing in A tests the trigger";
  a.setBool("Ready", true);
  engine.runFrame();  // A to B
  engine.runFrame();  // B to C, taking the trigger
  EXPECT_TRUE(a.isInState("C"));
  // The odd count matters: with the trigger still set, five more swings from C would end in B and
  // the check below would fail.
  engine.runFrames(5);
  EXPECT_TRUE(a.isInState("C")) << "the trigger was consumed: C does not go back";

  a.setTrigger("Go");
  // Taken back before a frame runs, so C never sees it. Otherwise the first of the two frames
  // would move to B.
  a.resetTrigger("Go");
  engine.runFrames(2);
  EXPECT_TRUE(a.isInState("C"));
}

TEST_F(AnimTest, IntegerConditionsCompareWithTheirValue) {
  struct Case {
    AnimConditionMode mode;
    int value;
    int set;
    bool moves;
  };
  // Every mode gets a value that passes and one that does not. Greater and Less are tried at
  // equality, so 2 against "greater than 2" must stay put.
  for (const Case& c :
       {Case{AnimConditionMode::Equals, 1, 1, true}, Case{AnimConditionMode::Equals, 1, 2, false},
        Case{AnimConditionMode::NotEqual, 0, 3, true},
        Case{AnimConditionMode::NotEqual, 0, 0, false},
        Case{AnimConditionMode::Greater, 2, 3, true}, Case{AnimConditionMode::Greater, 2, 2, false},
        Case{AnimConditionMode::Less, 0, -1, true}, Case{AnimConditionMode::Less, 0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << blz::name(c.mode) << " " << c.value << ", set " << c.set);
    // Each case adds its own animator to the same engine, so no parameter or state carries over
    // from the case before.
    Animator& a = addAnimator();
    a.parameters = {{"AnimState", AnimParameterType::Integer}};
    a.states = {state("Idle"), state("Moving")};
    a.states[0].transitions = {when("Moving", "AnimState", c.mode, c.value)};
    a.setInteger("AnimState", c.set);
    engine.runFrame();
    EXPECT_EQ(a.isInState("Moving"), c.moves);
    // Unlike a trigger, an integer is not used up by the transition it causes.
    EXPECT_EQ(a.getInteger("AnimState"), c.set);
  }
}

TEST_F(AnimTest, ExitTimeThenABlendIntoTheNextState) {
  Animator& a = addAnimator();
  SceneObject& o = a.object();
  a.states = {
      state("Slide", {track(AnimProperty::Position, {key(0, {0, 0, 0}), key(1, {1, 0, 0})})}),
      state("Parked", {track(AnimProperty::Position, {key(0, {5, 0, 0})})})};
  AnimTransition out;
  out.to = "Parked";
  // With no conditions on the transition, time alone decides when Slide is left. leaveAt 1 falls
  // on the clip's last key, at one second.
  out.waitsToLeave = true;
  out.leaveAt = 1;
  out.duration = 0.5f;
  a.states[0].transitions = {out};

  engine.runFor(0.5);
  EXPECT_NEAR(o.localPosition().x, 0.5f, 0.02f);
  EXPECT_TRUE(a.isInState("Slide"));
  // 0.5 + 0.52 = 1.02 s: just past the exit time and well inside the 0.5 s blend. The new state is
  // already the current one while the blend runs.
  engine.runFor(0.52);
  EXPECT_TRUE(a.isInState("Parked"));
  EXPECT_TRUE(a.inTransition());
  engine.runFor(0.25);
  // Slide ended at 1 and Parked holds 5, so half the blend gives 1 + 4 * 0.5 = 3. One 1/60 s frame
  // moves the blend by 4 / 30 = 0.13, which the tolerance covers.
  EXPECT_NEAR(o.localPosition().x, 3, 0.15f) << "halfway from where it was to the new pose";
  engine.runFor(0.3);
  EXPECT_FALSE(a.inTransition());
  EXPECT_FLOAT_EQ(o.localPosition().x, 5);
}

TEST_F(AnimTest, DisabledItHoldsThePoseAndEnabledAgainStartsOver) {
  Animator& a = addAnimator("PulseText");
  SceneObject& text = a.object();
  a.states = {state("Pulse",
                    {track(AnimProperty::Scale, {key(0, glm::vec3(1)), key(0.25f, glm::vec3(1.2f)),
                                                 key(0.5f, glm::vec3(1))})},
                    /*loop=*/true)};
  engine.runFor(0.125);
  const float quarterUp = text.scaleInParent().x;
  // 0.125 s is halfway to the key at 0.25 s, so the scale is 1 + 0.2 * 0.5 = 1.1.
  EXPECT_NEAR(quarterUp, 1.1f, 0.01f);
  engine.runFor(0.5);
  EXPECT_NEAR(text.scaleInParent().x, quarterUp, 0.01f) << "one loop later, the same pose";

  a.setEnabled(false);
  const glm::vec3 held = text.scaleInParent();
  const float heldTime = a.clipLengthsPlayed();
  engine.runFor(0.3);
  EXPECT_EQ(text.scaleInParent(), held);
  EXPECT_FLOAT_EQ(a.clipLengthsPlayed(), heldTime);

  a.setEnabled(true);
  // Read before another frame runs: enabling itself does the rewind.
  EXPECT_FLOAT_EQ(a.clipLengthsPlayed(), 0) << "back to the start of its default state";
  a.keepsStateWhenDisabled = true;
  engine.runFor(0.1);
  const float before = a.clipLengthsPlayed();
  a.setEnabled(false);
  // The same off and on as above, but with keepsStateWhenDisabled set the played time must survive
  // it.
  a.setEnabled(true);
  EXPECT_FLOAT_EQ(a.clipLengthsPlayed(), before);
}

TEST_F(AnimTest, PlayJumpsToAStateAndUnknownNamesAreReportedOnce) {
  Animator& a = addAnimator("Timer");
  a.states = {state("Idle"),
              state("Timer Txt Anim", {track(AnimProperty::Scale, {key(0, glm::vec3(2))})})};
  a.play("Timer Txt Anim");
  EXPECT_EQ(a.currentStateName(), "Timer Txt Anim");
  // play() has already switched the state; the frame is needed for the clip's scale to reach the
  // object.
  engine.runFrame();
  EXPECT_EQ(a.object().scaleInParent(), glm::vec3(2));

  a.play("Nowhere");
  a.play("Nowhere");
  a.setBool("Missing", true);
  EXPECT_EQ(a.currentStateName(), "Timer Txt Anim");
  EXPECT_TRUE(Log::contains("Animator on Timer: no state \"Nowhere\""));
  EXPECT_TRUE(Log::contains("Animator on Timer: no parameter \"Missing\""));
  const auto lines = Log::texts();
  // SetUp cleared the log, so the count covers this test alone: two failed calls, one line.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Animator on Timer: no state \"Nowhere\""), 1);
}

}  // namespace
}  // namespace blz
