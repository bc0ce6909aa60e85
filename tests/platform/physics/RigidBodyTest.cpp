/*
 * Checks how rigid bodies move under drag, impacts, gravity and changes made to their objects from
 * code. Each test builds bodies through the fixture, sets their velocity, force or pose, and runs
 * a counted number of physics steps before comparing. The expected numbers rest on a step of 0.02
 * s. Bodies made with body() ignore gravity unless a test turns it on, so drag and contacts alone
 * change their speed.
 */
#include <glm/geometric.hpp>

#include "PhysicsFixture.h"

using blz::RigidBody;

namespace {

class RigidBodyTest : public PhysicsFixture {};

constexpr float k50KmH = 50.0f / 3.6f;

// One drag setting and the speed it should leave after the given time. At drag 10 a step keeps 1 -
// 10 * 0.02 = 0.8 of the speed; at drag 100 the factor would be -1 and is held at 0, so the body
// stops instead of reversing.
struct DragCase {
  float drag;
  float seconds;
  float expectedSpeed;  // k50KmH * max(0, 1 - drag * 0.02) ^ steps
  float tolerance;
};

TEST_F(RigidBodyTest, LinearDragMultipliesVelocityEachStep) {
  const DragCase cases[] = {
      {100, 0.3f, 0, 1e-4f},                       // held still at once
      {20, 0.3f, k50KmH * 4.7018e-4f, 1e-5f},      // brakes hard: 0.6 per step
      {10, 0.02f, k50KmH * 0.8f, 1e-3f},           // exactly one step of 0.8
      {10, 0.3f, k50KmH * 0.035184372f, 1e-3f},    // 0.8^15: holds firmly
      {0.01f, 0.3f, k50KmH * 0.99700449f, 1e-3f},  // barely touched: keeps rolling
      {0, 1.0f, k50KmH, 1e-3f},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.drag);
    RigidBody& rb = body("Truck" + std::to_string(c.drag), glm::vec3(0, 0, 100 * c.drag));
    rb.drag = c.drag;
    rb.spinDrag = 0;
    rb.setVelocity(glm::vec3(0, 0, -k50KmH));
    // Rounded, not cut off, because 0.3f / 0.02f may land just under 15 and would then lose a
    // step.
    const int steps = static_cast<int>(std::lround(c.seconds / 0.02f));
    const float speed0 = glm::length(rb.velocity());
    EXPECT_FLOAT_EQ(speed0, k50KmH);
    const auto before = world().stepCount();
    runSteps(steps);
    // One step too many would multiply the drag in once more and spoil the expected speed.
    EXPECT_EQ(world().stepCount() - before, static_cast<std::uint64_t>(steps));
    EXPECT_NEAR(glm::length(rb.velocity()), c.expectedSpeed, c.tolerance);
    // Removed before the next case, since the bodies for drag 0.01 and 0 start only 1 m apart.
    engine.destroyNow(rb.object());
  }
}

TEST_F(RigidBodyTest, DragChangedWhileMovingTakesHoldAtTheNextStep) {
  RigidBody& rb = body("Truck", glm::vec3(0));
  rb.drag = 0.01f;
  rb.setVelocity(glm::vec3(k50KmH, 0, 0));
  runSteps(10);
  EXPECT_GT(glm::length(rb.velocity()), k50KmH * 0.99f);
  const float xWhenHeld = rb.object().position().x;
  rb.drag = 100;
  runSteps(15);
  EXPECT_LT(glm::length(rb.velocity()), 1e-4f);
  // The drag must act before the position is advanced: a single undamped step would carry the
  // truck 13.9 * 0.02 = 0.28 m.
  EXPECT_NEAR(rb.object().position().x, xWhenHeld, 1e-3f);
  rb.drag = 0.01f;
  rb.addForce(glm::vec3(50, 0, 0), blz::PushKind::Sudden);  // 50 N s on 1 kg
  runSteps(1);
  // The push gives 50 m/s, and the one step keeps 1 - 0.01 * 0.02 = 0.9998 of it.
  EXPECT_NEAR(rb.velocity().x, 50 * 0.9998f, 0.01f);
}

TEST_F(RigidBodyTest, FreezingRotationHoldsOrientationUnderASideImpact) {
  for (bool frozen : {true, false}) {
    SCOPED_TRACE(frozen);
    // The first pass leaves its truck and block in the scene, so the second plays out 50 m away.
    const float z = frozen ? 0.0f : 50.0f;
    RigidBody& truck = body("Truck", glm::vec3(0, 0, z), glm::vec3(2, 1, 4));
    truck.freezeRotation = frozen;
    truck.mass = 5;
    // A heavy block hits the truck's side near its rear end: that would spin it.
    RigidBody& block = body("Block", glm::vec3(-4, 0, z + 1.5f));
    block.mass = 20;
    block.setVelocity(glm::vec3(15, 0, 0));
    const glm::quat start = truck.object().rotation();
    runSteps(40);
    EXPECT_GT(glm::length(truck.velocity()), 0.5f);  // the impact did happen
    // The rotation from the start pose to the present one, as a single angle whatever its axis.
    const float turned = glm::degrees(glm::angle(glm::inverse(start) * truck.object().rotation()));
    if (frozen)
      EXPECT_NEAR(turned, 0, 0.01f);
    else
      EXPECT_GT(turned, 5);
  }
}

TEST_F(RigidBodyTest, UnfreezingLetsItTurnAgain) {
  RigidBody& rb = body("Truck", glm::vec3(0));
  rb.freezeRotation = true;
  rb.setAngularVelocity(glm::vec3(0, 2, 0));
  runSteps(5);
  // The step drops the spin given to a frozen body, so it has to be set again after unfreezing.
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 0, 1e-6f);
  rb.freezeRotation = false;
  // Without this, drag would slow the spin and the angle would fall short of 2 rad/s * 0.5 s = 1
  // rad.
  rb.spinDrag = 0;
  rb.setAngularVelocity(glm::vec3(0, 2, 0));
  runSteps(25);  // half a second at 2 rad/s
  EXPECT_NEAR(glm::degrees(glm::angle(rb.object().rotation())), glm::degrees(1.0f), 0.5f);
}

TEST_F(RigidBodyTest, SettingThePoseTeleportsAndKeepsVelocity) {
  RigidBody& rb = body("Truck", glm::vec3(0));
  rb.setVelocity(glm::vec3(1, 0, 0));
  runSteps(5);
  rb.object().setPosition(glm::vec3(100, 5, 0));
  rb.object().setRotation(blz::quatFromEuler(glm::vec3(0, 90, 0)));
  runSteps(1);
  // One step at 1 m/s adds 0.02 to the new place. The velocity stays along world x although the
  // object was turned by 90 degrees.
  EXPECT_NEAR(rb.object().position().x, 100.02f, 1e-3f);
  EXPECT_NEAR(rb.object().position().y, 5, 1e-3f);
  EXPECT_NEAR(rb.object().angles().y, 90, 0.01f);
  EXPECT_NEAR(rb.velocity().x, 1, 1e-4f);
}

TEST_F(RigidBodyTest, GravityPullsADynamicBodyOntoTheGroundAndKinematicBodiesFollowTheirObject) {
  staticBox("Ground", glm::vec3(0, -0.5f, 0), glm::vec3(50, 1, 50));
  RigidBody& crate = body("Crate", glm::vec3(0, 3, 0));
  crate.fallsUnderGravity = true;
  RigidBody& lift = body("Lift", glm::vec3(10, 1, 0));
  lift.movedByCode = true;
  runSteps(100);
  // The ground's top is at y 0, so a unit crate at rest has its centre at 0.5. Falling 2.5 m takes
  // about 0.7 s of the 2 s run.
  EXPECT_NEAR(crate.object().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(glm::length(crate.velocity()), 0, 0.05f);
  for (int i = 0; i < 10; ++i) {
    lift.object().setPosition(lift.object().position() + glm::vec3(0, 0.1f, 0));
    runSteps(1);
  }
  // Ten moves of 0.1 from y 1; the steps must neither pull the lift back nor carry it further.
  EXPECT_NEAR(lift.object().position().y, 2, 1e-4f);
}

TEST_F(RigidBodyTest, ChildCollidersFormOneCompoundBody) {
  staticBox("Ground", glm::vec3(0, -0.5f, 0), glm::vec3(50, 1, 50));
  blz::SceneObject& truck = engine.createObject("Truck");
  truck.setPosition(glm::vec3(0, 2, 0));
  // Created without body(), so gravity is left as the component has it; the truck has to fall 1 m
  // to pass.
  RigidBody& rb = truck.addComponent<RigidBody>();
  blz::SceneObject& cab = engine.createObject("Cab", &truck);
  cab.setLocalPosition(glm::vec3(0, 0, -2));
  cab.addComponent<blz::BoxCollider>().size = glm::vec3(2, 2, 1);
  blz::SceneObject& bed = engine.createObject("Bed", &truck);
  bed.setLocalPosition(glm::vec3(0, 0, 1));
  bed.addComponent<blz::BoxCollider>().size = glm::vec3(2, 2, 3);
  runSteps(100);
  // Both boxes rest on the ground as one rigid piece: the truck's origin sits 1 m up, level.
  EXPECT_NEAR(truck.position().y, 1, 0.05f);
  EXPECT_NEAR(glm::degrees(glm::angle(truck.rotation())), 0, 0.5f);
  EXPECT_NEAR(cab.position().z, -2, 0.05f);
  // The two child boxes add no bodies of their own, and the ground, having no RigidBody, is not
  // counted.
  EXPECT_EQ(world().bodyCount(), 1u);
  (void)rb;
}

}  // namespace
