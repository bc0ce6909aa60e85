#include "ContactLog.h"
#include "PhysicsFixture.h"

using blz::RigidBody;
using blz::SceneObject;

namespace {

class ContactTest : public PhysicsFixture {
 protected:
  // A 2 m trigger zone at x = 0 and a 1 m body at x = -5 heading through it at 5 m/s.
  void SetUp() override {
    PhysicsFixture::SetUp();
    zone = &staticBox("Zone", glm::vec3(0), glm::vec3(2), true);
    zoneLog = &zone->addComponent<ContactLog>();
    truck = &body("Truck", glm::vec3(-5, 0, 0));
    truck->object().setTag("Player");
    truckLog = &truck->object().addComponent<ContactLog>();
    truck->setVelocity(glm::vec3(5, 0, 0));
  }
  // Steps whose end pose overlaps the zone: |x| < 1.5 (half widths 1 + 0.5).
  int stepsUntilOutside(int maxSteps, int& insideSteps) {
    // Runs all maxSteps steps even after the truck has left, so that the leave event is logged
    // too. The count comes back both through insideSteps and as the result.
    insideSteps = 0;
    for (int i = 0; i < maxSteps; ++i) {
      runSteps(1);
      // The millimetre taken off keeps a pose that merely touches the zone's face from counting as
      // inside.
      if (std::abs(truck->object().position().x) < 1.5f - 1e-3f) ++insideSteps;
    }
    return insideSteps;
  }

  SceneObject* zone = nullptr;
  ContactLog* zoneLog = nullptr;
  RigidBody* truck = nullptr;
  ContactLog* truckLog = nullptr;
};

TEST_F(ContactTest, ABodyDrivenThroughATriggerGetsOneEnterAStayEachStepInsideAndOneLeave) {
  int inside = 0;
  stepsUntilOutside(150, inside);  // 3 s: from x = -5 to x = 10
  // At 0.1 m a step, the 3 m of overlap last about 29 steps.
  EXPECT_GT(inside, 20);
  for (ContactLog* log : {zoneLog, truckLog}) {
    const std::string other = log == zoneLog ? "Truck" : "Zone";
    EXPECT_EQ(log->count("triggerEnter:" + other), 1);
    // One step of slack leaves open whether the steps that send enter or leave also count as a
    // stay.
    EXPECT_NEAR(log->count("triggerStay:" + other), inside, 1);
    EXPECT_EQ(log->count("triggerLeave:" + other), 1);
    EXPECT_EQ(log->events.front(), "triggerEnter:" + other);
    EXPECT_EQ(log->events.back(), "triggerLeave:" + other);
  }
  // The trigger passes the truck through untouched.
  EXPECT_NEAR(truck->velocity().x, 5, 1e-3f);
  EXPECT_EQ(zoneLog->contacts.front().other->tag(), "Player");
}

TEST_F(ContactTest, DeactivatingOrDestroyingTheBodyInsideSendsLeave) {
  // Destroying comes second because the truck is gone afterwards; deactivating leaves it usable
  // for another round.
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    // Parked at the zone's centre without speed, the truck can leave only by being switched off or
    // destroyed.
    truck->object().setPosition(glm::vec3(0));
    truck->setVelocity(glm::vec3(0));
    runSteps(3);
    ASSERT_EQ(zoneLog->count("triggerEnter:Truck"), 1);
    if (destroy)
      engine.destroy(truck->object());
    else
      truck->object().setActive(false);
    engine.runFrame();
    runSteps(3);
    EXPECT_EQ(zoneLog->count("triggerLeave:Truck"), 1);
    EXPECT_EQ(zoneLog->events.back(), "triggerLeave:Truck");
    if (destroy) break;
    // The next round again expects exactly one enter, so the old events must go first.
    zoneLog->events.clear();
    truck->object().setActive(true);  // back inside: a fresh enter
  }
}

TEST_F(ContactTest, ACallbackThatDeactivatesTheBodyEndsThePairAtOnce) {
  // Switches the truck off from inside the zone's own enter callback, while the step's contacts
  // are still being reported.
  zoneLog->onEvent = [&](const std::string& hook, const blz::Contact& c) {
    if (hook == "triggerEnter") c.other->setActive(false);
  };
  // Two seconds would carry a live truck 10 m, right through the zone, so a pair that lived on
  // would show up as stays.
  runSteps(100);
  EXPECT_EQ(zoneLog->events,
            (std::vector<std::string>{"triggerEnter:Truck", "triggerLeave:Truck"}));
  EXPECT_TRUE(truckLog->events.empty());  // it was already switched off when the rest went out
}

TEST_F(ContactTest, TheContactNamesTheColliderObjectAndItsBody) {
  engine.destroyNow(truck->object());
  SceneObject& root = engine.createObject("FireTruck");
  root.setPosition(glm::vec3(-5, 0, 0));
  auto& rb = root.addComponent<RigidBody>();
  rb.fallsUnderGravity = false;
  SceneObject& cab = engine.createObject("Cab", &root);
  cab.setTag("Player");
  cab.addComponent<blz::BoxCollider>();
  auto& rootLog = root.addComponent<ContactLog>();
  rb.setVelocity(glm::vec3(5, 0, 0));
  runSteps(60);
  ASSERT_EQ(zoneLog->count("triggerEnter:Cab"), 1);
  const blz::Contact& c = zoneLog->contacts.front();
  EXPECT_EQ(c.other->tag(), "Player");
  EXPECT_EQ(c.otherBody.get(), &root);
  // The body's object hears it too, though its collider sits on a child.
  EXPECT_EQ(rootLog.count("triggerEnter:Zone"), 1);
}

TEST_F(ContactTest, CollisionEnterWithAStaticBoxTaggedLevelFail) {
  SceneObject& wall = staticBox("Wall", glm::vec3(5, 0, 0), glm::vec3(1, 4, 4));
  wall.setTag("LevelFail");
  auto& wallLog = wall.addComponent<ContactLog>();
  truck->object().setPosition(glm::vec3(0, 0, 10));  // away from the zone
  truck->object().setPosition(glm::vec3(0, 0, 0) + glm::vec3(0, 0, 10));
  // Truck and wall now share the line z = 10, while the zone ends at z = 1. No trigger event gets
  // into the logs, so the first contact read below is the wall's.
  wall.setPosition(glm::vec3(5, 0, 10));
  runSteps(100);
  EXPECT_EQ(truckLog->count("collisionEnter:Wall"), 1);
  EXPECT_EQ(wallLog.count("collisionEnter:Truck"), 1);
  const blz::Contact& hit = truckLog->contacts.front();
  EXPECT_EQ(hit.other->tag(), "LevelFail");
  EXPECT_NEAR(hit.normal.x, -1, 0.05f);           // pushes the truck back
  EXPECT_NEAR(hit.relativeVelocity.x, -5, 0.5f);  // the wall comes at it at 5 m/s
  EXPECT_LT(truck->object().position().x, 4.5f);  // it did not pass through
}

TEST_F(ContactTest, LayersThatDoNotCollidePassThroughEachOther) {
  SceneObject& wall = staticBox("Wall", glm::vec3(5, 0, 10), glm::vec3(1, 4, 4));
  wall.setLayer(8);
  truck->object().setPosition(glm::vec3(0, 0, 10));
  truck->object().setLayer(9);
  // Set before the first step, so the pair never gets to touch under the old rule.
  world().layers().setCollide(8, 9, false);
  runSteps(100);
  // The wall ends at x = 5.5; getting past 10 in these steps means it did not slow the truck
  // either.
  EXPECT_GT(truck->object().position().x, 10);
  EXPECT_EQ(truckLog->count("collisionEnter:Wall"), 0);
}

// Neither a body moved by code nor level geometry pushes the other, so such pairs are never
// examined and raise nothing; set free, the body meets both again.
TEST_F(ContactTest, ABodyMovedByCodeMeetsNoLevelGeometryNorAnotherSuchBodyUntilSetFree) {
  staticBox("Ground", glm::vec3(0, -20, 0), glm::vec3(40, 1, 40));
  RigidBody& post = body("Post", glm::vec3(0, -19.5f, 0), glm::vec3(0.2f, 2, 0.2f));
  post.movedByCode = true;
  auto& postLog = post.object().addComponent<ContactLog>();
  RigidBody& lamp = body("Lamp", glm::vec3(0.1f, -19.5f, 0), glm::vec3(0.2f, 2, 0.2f));
  lamp.movedByCode = true;
  runSteps(10);
  EXPECT_TRUE(postLog.events.empty()) << postLog.events.front();
  EXPECT_EQ(world().contactPairCount(), 0u);

  post.movedByCode = false;
  runSteps(2);
  EXPECT_EQ(postLog.count("collisionEnter:Ground"), 1);
  EXPECT_EQ(postLog.count("collisionEnter:Lamp"), 1);
}

}  // namespace
