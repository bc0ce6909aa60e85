#include <algorithm>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "TruckFixture.h"
#include "platform/audio/SoundSource.h"
#include "platform/vehicle/TruckVehicle.h"
#include "platform/vehicle/VehicleRaycaster.h"

using blz::VehicleController;

namespace {

class VehicleControllerTest : public TruckFixture {};

TEST_F(VehicleControllerTest, AStandingTruckReadsZeroAndStaysPut) {
  seconds(2);  // settles on its springs
  const glm::vec3 settled = truck->position();
  EXPECT_NEAR(settled.y, 0, 0.05f);  // tyres on the ground at the truck's origin
  seconds(5);
  EXPECT_EQ(vehicle->speedKmh(), 0.0f);
  EXPECT_LT(glm::length(truck->position() - settled), 0.01f);
  EXPECT_GT(truck->up().y, 0.999f);
  EXPECT_EQ(VehicleController::of(*truck), vehicle);
}

TEST(VehicleEngineNoteTest, RevsClimbThroughEachGearAndDropAtEveryChangeUp) {
  struct Case {
    float share;  // of the top speed
    float revs;
  };
  const Case cases[] = {{0, 0},         {0.125f, 0.5f},   {0.2499f, 0.9996f},
                        {0.25f, 0.35f}, {0.375f, 0.675f}, {0.75f, 0.35f},
                        {1, 1},         {1.3f, 1},        {-0.2f, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(VehicleController::revsAt(c.share, 4), c.revs, 1e-3f) << c.share;
  EXPECT_NEAR(VehicleController::revsAt(0.5f, 1), 0.5f, 1e-6f);  // one gear: straight up
}

TEST_F(VehicleControllerTest, TheEngineNoteRisesWithSpeedAndGrowsLouderUnderThrottle) {
  auto& sound = engine.createObject("Engine", truck).addComponent<blz::SoundSource>();
  vehicle->engineSound = blz::Ref<blz::SoundSource>(&sound);
  seconds(1);
  EXPECT_NEAR(sound.pitch, vehicle->idlePitch, 1e-4f);
  const float idleVolume = sound.volume;
  drive(1);
  seconds(2);
  EXPECT_GT(sound.pitch, vehicle->idlePitch);
  EXPECT_GT(sound.volume, idleVolume);
}

TEST_F(VehicleControllerTest,
       FlatOutItReachesAboutNinetyAndTheSpeedIsTheBodySpeedTimesThreePointSix) {
  seconds(1);
  drive(1);
  float maxKmh = 0, at60 = -1;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    engine.runFrame();
    const float kmh = vehicle->speedKmh();
    maxKmh = std::max(maxKmh, kmh);
    if (at60 < 0 && kmh >= 60) at60 = static_cast<float>(frame) / 60;
    if (frame % 120 == 60) {
      EXPECT_NEAR(kmh, speedMs() * 3.6f, 1e-3f);
    }
  }
  EXPECT_GT(at60, 3);   // heavy...
  EXPECT_LT(at60, 12);  // ...but responsive
  EXPECT_GT(maxKmh, 85);
  EXPECT_LT(maxKmh, 92);
  EXPECT_LT(truck->position().z, -500);  // forward is -z
  EXPECT_NEAR(truck->position().x, 0, 1);
}

TEST_F(VehicleControllerTest, WheelModelsStayAtTheirCornersTurnedAsModelled) {
  const glm::vec3 corners[] = {
      {-1.05f, 0.55f, -2.3f}, {1.05f, 0.55f, -2.3f}, {-1.05f, 0.55f, 1.9f}, {1.05f, 0.55f, 1.9f}};
  for (const glm::vec3& at : corners) {
    blz::SceneObject& wheel = engine.createObject("Wheel", truck);
    wheel.setLocalPosition(at);
    wheel.setLocalAngles(glm::vec3(0, 0, 90));  // a cylinder laid on its side
    vehicle->wheels.emplace_back(&wheel);
  }
  seconds(1);
  drive(1, 0.5f);
  seconds(3);
  for (std::size_t i = 0; i < 4; ++i) {
    const blz::SceneObject& wheel = *vehicle->wheels[i];
    const glm::vec3 local = truck->toLocalPoint(wheel.position());
    EXPECT_NEAR(local.x, corners[i].x, 0.01f);
    EXPECT_NEAR(local.z, corners[i].z, 0.01f);
    EXPECT_NEAR(local.y, 0.55f, 0.12f);  // on its spring
    // The cylinder's axis (its local y) stays along the axle, across the truck.
    EXPECT_GT(std::abs(glm::dot(wheel.up(), truck->right())), i < 2 ? 0.9f : 0.999f);
  }
}

TEST_F(VehicleControllerTest, KillEngineIgnoresTheDriverUntilStartEngine) {
  seconds(1);
  vehicle->killEngine();
  vehicle->killEngine();  // every frame while a call is pending: harmless
  drive(1, 1);
  seconds(3);
  EXPECT_EQ(vehicle->speedKmh(), 0.0f);
  EXPECT_FALSE(vehicle->engineOn);
  vehicle->startEngine();
  vehicle->startEngine();
  seconds(3);
  EXPECT_GT(vehicle->speedKmh(), 20);
  EXPECT_TRUE(vehicle->engineOn);
}

TEST_F(VehicleControllerTest, KeyboardAlwaysDrives) {
  seconds(1);
  input->injectKey(SDL_SCANCODE_W, true);
  seconds(3);
  EXPECT_GT(vehicle->speedKmh(), 20);
  input->injectKey(SDL_SCANCODE_W, false);
  input->injectKey(SDL_SCANCODE_SPACE, true);
  seconds(4);
  EXPECT_EQ(vehicle->speedKmh(), 0.0f);
  input->injectKey(SDL_SCANCODE_SPACE, false);
  input->injectKey(SDL_SCANCODE_DOWN, true);  // held at a standstill: reverse
  seconds(4);
  EXPECT_GT(vehicle->forwardSpeed() * -3.6f, 20);
  EXPECT_LT(vehicle->speedKmh(), 31);
  // Rolling back, the throttle key stops the truck as firmly as the brake would...
  input->injectKey(SDL_SCANCODE_DOWN, false);
  input->injectKey(SDL_SCANCODE_W, true);
  seconds(0.8);
  EXPECT_GT(vehicle->forwardSpeed(), -0.5f);
  // ...and from a standstill it pulls away steadily at first, then at full strength.
  input->injectKey(SDL_SCANCODE_W, false);
  seconds(1);
  input->injectKey(SDL_SCANCODE_W, true);
  seconds(1);
  EXPECT_LT(vehicle->speedKmh(), 12) << "full throttle would be at 15 km/h after a second";
  seconds(2);
  EXPECT_GT(vehicle->speedKmh(), 35);
}

// From 50 km/h: letting go of the throttle, the truck rolls on (through a junction, where a
// beginner lifts off) but stops within about a block; the brake and the handbrake stop it
// firmly; and at that speed the wheel turns it calmly.
TEST_F(VehicleControllerTest, EngineBrakingFirmBrakesAndSteeringThatSoftensWithSpeed) {
  struct Case {
    const char* how;
    blz::VehicleInput input;
    float mostMetres;
  };
  const Case cases[] = {
      {"coasting", {0, 0, 0, false}, 110},
      {"brake", {0, 1, 0, false}, 14},
      {"handbrake", {0, 0, 0, true}, 11},
  };
  for (const Case& c : cases) {
    vehicle->recover();
    seconds(1);
    drive(1);
    ASSERT_TRUE([&] {
      for (int frame = 0; frame < 60 * 20; ++frame, engine.runFrame())
        if (vehicle->speedKmh() >= 50) return true;
      return false;
    }()) << c.how;
    const glm::vec3 from = truck->position();
    vehicle->setBotInput(c.input);
    // Until it stands (held on, the brake pedal would then reverse).
    for (int frame = 0; frame < 60 * 20 && vehicle->forwardSpeed() > 0.3f; ++frame)
      engine.runFrame();
    EXPECT_LE(vehicle->forwardSpeed(), 0.3f) << c.how;
    EXPECT_LT(glm::distance(truck->position(), from), c.mostMetres) << c.how;
  }
  EXPECT_NEAR(vehicle->lockDegreesAt(0), 38, 0.01f);
  EXPECT_LT(vehicle->lockDegreesAt(50 / 3.6f), 14);
  EXPECT_LT(vehicle->lockDegreesAt(25), 9);

  vehicle->recover();
  seconds(1);
  drive(1);
  while (vehicle->speedKmh() < 50) engine.runFrame();
  drive(0.3f, 1);
  const float yaw0 = truck->angles().y;
  seconds(1);
  float turned = std::abs(truck->angles().y - yaw0);
  if (turned > 180) turned = 360 - turned;
  EXPECT_LT(turned, 55) << "degrees in the first second of a full-lock turn at 50 km/h";
  EXPECT_GT(turned, 15);
}

// A town junction: roads 12 m wide crossing at the origin, pavement in the four corners. The
// truck comes up the road at a town speed and the driver holds the right-hand key from where
// the turn looks right: anywhere in a stretch of a few metres, it comes round in one movement
// without a corner of it crossing a kerb, from the right-hand lane (the tight turn) and from
// the far lane (the way out of the fire station); and it still comes round when the driver
// lifts off the throttle for the turn, as a beginner does.
TEST_F(VehicleControllerTest, TurnsARightAngleJunctionAtTownSpeedsWithoutAKerb) {
  constexpr float kRoadHalfWidth = 6;
  const auto onPavement = [&] {
    for (float x : {-1.25f, 1.25f})
      for (float z : {-3.97f, 3.6f}) {
        const glm::vec3 corner = truck->toWorldPoint(glm::vec3(x, 0, z));
        if (std::abs(corner.x) > kRoadHalfWidth && std::abs(corner.z) > kRoadHalfWidth) return true;
      }
    return false;
  };
  float targetKmh = 0;
  bool liftOff = false;
  const auto holdSpeed = [&] {
    const float kmh = vehicle->speedKmh();
    drive(kmh < targetKmh - 0.5f ? 0.5f : 0, 0, kmh > targetKmh + 1 ? 0.5f : 0);
  };
  // Whether the turn, begun with the truck's middle at `turnAt`, stays off the pavement.
  const auto turns = [&](float lane, float turnAt) -> std::string {
    input->injectKey(SDL_SCANCODE_D, false);
    truck->setPose(glm::vec3(lane, 0, 70), glm::quat(1, 0, 0, 0));
    body->setVelocity(glm::vec3(0));
    body->setAngularVelocity(glm::vec3(0));
    seconds(0.5);
    for (int frame = 0; truck->position().z > turnAt; ++frame, engine.runFrame()) {
      if (frame > 60 * 20) return "never got there";
      holdSpeed();
      if (onPavement()) return "on the pavement before the turn";
    }
    if (std::abs(vehicle->speedKmh() - targetKmh) > 2)
      return "at " + std::to_string(vehicle->speedKmh()) + " km/h";
    input->injectKey(SDL_SCANCODE_D, true);
    for (int frame = 0; truck->forward().x < 0.97f; ++frame, engine.runFrame()) {
      if (liftOff)
        drive(0);
      else
        holdSpeed();
      if (vehicle->speedKmh() < 3) return "stopped in the turn";
      if (frame > 60 * 10) return "never came round";
      if (onPavement())
        return "on the pavement at " + std::to_string(truck->position().x) + ", " +
               std::to_string(truck->position().z);
    }
    input->injectKey(SDL_SCANCODE_D, false);
    for (int frame = 0; frame < 90; ++frame, engine.runFrame()) {
      holdSpeed();
      if (onPavement()) return "on the pavement after the turn";
    }
    if (truck->position().x < 8 || std::abs(truck->position().z) > kRoadHalfWidth - 1.25f)
      return "off its road";
    return "";
  };
  // The driver may start the turn anywhere from its front reaching the crossing road's kerb
  // line (its middle 10 m short of the crossing's centre) to 4 m on.
  for (float kmh : {20.0f, 25.0f, 30.0f})
    for (float lane : {3.0f, -3.0f}) {
      targetKmh = kmh;
      for (float turnAt : {10.0f, 9.0f, 8.0f, 7.0f, 6.0f})
        EXPECT_EQ(turns(lane, turnAt), "")
            << kmh << " km/h from the lane at x = " << lane << ", turning at z = " << turnAt;
    }
  liftOff = true;
  targetKmh = 25;
  for (float lane : {3.0f, -3.0f})
    for (float turnAt : {9.0f, 7.0f})
      EXPECT_EQ(turns(lane, turnAt), "") << "lifting off from 25 km/h in the lane at x = " << lane
                                         << ", turning at z = " << turnAt;
}

TEST_F(VehicleControllerTest, DragHoldsAndReleasesADrivingTruck) {
  seconds(1);
  drive(1);
  while (vehicle->speedKmh() < 50) engine.runFrame();
  drive(0);
  body->drag = 100;  // parked in a fail zone
  seconds(0.3);
  EXPECT_LT(vehicle->speedKmh(), 0.5f);
  const glm::vec3 held = truck->position();
  seconds(2);
  EXPECT_LT(glm::length(truck->position() - held), 0.02f);

  body->drag = 0.01f;  // free driving again: it drives off and, let go, keeps rolling
  drive(1);
  while (vehicle->speedKmh() < 50) engine.runFrame();
  drive(0);
  seconds(0.3);
  EXPECT_GT(vehicle->speedKmh(), 45);
  body->drag = 10;  // a pending call holds it firmly
  seconds(1.5);
  EXPECT_LT(vehicle->speedKmh(), 1);
}

TEST_F(VehicleControllerTest, SteersTheRightWayAndStaysOnItsWheelsInAHardTurn) {
  seconds(1);
  drive(1);
  while (vehicle->speedKmh() < 80) engine.runFrame();
  drive(1, 1);  // full right at speed
  float lowestUp = 1;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    engine.runFrame();
    lowestUp = std::min(lowestUp, truck->up().y);
  }
  EXPECT_GT(lowestUp, 0.9f);
  EXPECT_GT(truck->position().x, 20);  // heading -z, right is +x
  drive(0, -1);
  seconds(3);
  EXPECT_GT(truck->up().y, 0.9f);
}

// Driven into a wall and held there, it is backed off after 3 s; with a second wall close
// behind, only as far as the way is clear; held by the missions' drag it is left alone.
TEST_F(VehicleControllerTest, AStuckTruckIsBackedOffAsFarAsTheWayIsClear) {
  const auto driveIntoTheWall = [&] {
    drive(1);
    for (int frame = 0; frame < 60 * 10; ++frame, engine.runFrame())
      if (frame > 30 && vehicle->speedKmh() < 0.5f) break;
    return truck->position().z;
  };
  box("Wall", glm::vec3(0, 2, -12), glm::vec3(20, 4, 1));
  seconds(1);
  const float against = driveIntoTheWall();
  constexpr float kHalfLength = 3.25f;  // the fixture's hull
  EXPECT_NEAR(against, -11.5f + kHalfLength, 0.5f) << "its nose at the wall";
  seconds(2.5);
  EXPECT_NEAR(truck->position().z, against, 0.1f) << "still pushing";
  seconds(0.6);
  const float freed = truck->position().z;
  EXPECT_NEAR(freed, against + 2.5f, 0.2f);

  const float wallBehind = freed + kHalfLength + 0.5f;  // its face, behind the truck's tail
  box("WallBehind", glm::vec3(0, 2, wallBehind + 0.5f), glm::vec3(20, 4, 1));
  const float againstAgain = driveIntoTheWall();
  seconds(3.1);
  const float backedTo = truck->position().z;
  EXPECT_GT(backedTo, againstAgain + 0.5f);
  EXPECT_LT(backedTo + kHalfLength, wallBehind - 0.3f) << "never into the wall behind";

  drive(1);
  body->drag = 100;  // held by the missions: not stuck
  seconds(5);
  EXPECT_NEAR(truck->position().z, backedTo, 0.5f);
}

// Driven at a lamp post with the throttle held, from straight on or a little aside, square or
// at an angle, slowly or briskly, it never stays pinned: stepped aside (never into the wall
// beside the post) it drives on past. With the way beside the post shut on both sides it is
// backed off instead.
TEST_F(VehicleControllerTest, ATruckDrivenAtALampPostDrivesOnPastIt) {
  struct Approach {
    float aside;  // the post's place across the truck's path, metres to its right
    float yaw;    // the truck's heading, degrees from straight at the post
    float speed;  // m/s
  };
  blz::SceneObject& post = box("Post", glm::vec3(0, 2.5f, -20), glm::vec3(0.2f, 5, 0.2f));
  seconds(1);
  for (const Approach& a :
       {Approach{0, 0, 4}, Approach{0.4f, 0, 8}, Approach{-0.9f, 0, 6}, Approach{1.0f, 10, 5},
        Approach{-0.2f, -15, 10}, Approach{0.1f, 5, 2}}) {
    SCOPED_TRACE(testing::Message() << "aside " << a.aside << ", yaw " << a.yaw);
    const glm::quat heading = blz::quatFromEuler(glm::vec3(0, a.yaw, 0));
    const glm::vec3 forward = heading * glm::vec3(0, 0, -1);
    const glm::vec3 right = heading * glm::vec3(1, 0, 0);
    truck->setPose(post.position() * glm::vec3(1, 0, 1) - forward * 12.0f - right * a.aside,
                   heading);
    body->setVelocity(forward * a.speed);
    body->setAngularVelocity(glm::vec3(0));
    drive(1);
    bool past = false;
    for (int frame = 0; frame < 60 * 8 && !past; ++frame) {
      engine.runFrame();
      past = glm::dot(truck->position() - post.position(), forward) > 6;
    }
    EXPECT_TRUE(past) << "held at " << truck->position().x << ", " << truck->position().z;
    drive(0);
  }

  // The way beside the post shut by walls: backed off, never through them.
  box("WallLeft", glm::vec3(-2.4f, 2, -20), glm::vec3(1, 4, 30));
  box("WallRight", glm::vec3(2.4f, 2, -20), glm::vec3(1, 4, 30));
  truck->setPose(glm::vec3(0, 0, -10), glm::quat(1, 0, 0, 0));
  body->setVelocity(glm::vec3(0));
  drive(1);
  seconds(3);
  const float against = truck->position().z;
  EXPECT_NEAR(against, post.position().z + 0.1f + 3.25f, 0.3f) << "its nose at the post";
  float farthestBack = against;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    engine.runFrame();
    farthestBack = std::max(farthestBack, truck->position().z);
    ASSERT_NEAR(truck->position().x, 0, 0.2f);
  }
  EXPECT_GT(farthestBack, against + 1) << "backed off";
}

TEST_F(VehicleControllerTest, ATruckOnItsSideIsSetBackOnItsWheels) {
  seconds(1);
  truck->setPose(glm::vec3(0, 1.5f, 0), blz::quatFromEuler(glm::vec3(0, 30, 90)));
  seconds(1);
  EXPECT_LT(truck->up().y, 0.5f);
  seconds(4);
  EXPECT_GT(truck->up().y, 0.95f);
  EXPECT_NEAR(truck->angles().y, 30, 5);
  drive(1);
  seconds(2);
  EXPECT_GT(vehicle->speedKmh(), 10);
}

TEST_F(VehicleControllerTest, StartingFromRestAnywhereOnTheGroundGivesNoPush) {
  // Far out on a large ground box, inexact wheel rays used to make the springs kick a standing
  // truck; on a slope the brakes alone let it creep.
  blz::SceneObject& hill = box("Hill", glm::vec3(0, -30, 300), glm::vec3(40, 2, 40));
  hill.setRotation(blz::quatFromEuler(glm::vec3(15, 0, 0)));
  const glm::vec3 onHill = hill.position() + hill.rotation() * glm::vec3(0, 1, 0);
  struct Spot {
    glm::vec3 at;
    glm::quat rotation;
  };
  for (const Spot& spot :
       {Spot{{350, 0, -420}, {1, 0, 0, 0}}, Spot{{-777, 0, 123}, blz::quatFromEuler({0, 70, 0})},
        Spot{onHill, hill.rotation()}}) {
    SCOPED_TRACE(spot.at.x);
    truck->setPose(spot.at + spot.rotation * glm::vec3(0, 0.05f, 0), spot.rotation);
    body->setVelocity(glm::vec3(0));
    seconds(1);
    const glm::vec3 settled = truck->position();
    float fastest = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
      engine.runFrame();
      fastest = std::max(fastest, speedMs());
    }
    EXPECT_LT(fastest, 0.05f);
    EXPECT_LT(glm::length(truck->position() - settled), 0.02f);
    EXPECT_EQ(vehicle->speedKmh(), 0.0f);
  }
}

TEST_F(VehicleControllerTest, WheelRaysSkipTriggersAndTheTruckAndCapSteepGround) {
  box("Zone", glm::vec3(0, 0.5f, 0), glm::vec3(10, 1, 10))
      .component<blz::BoxCollider>()
      ->passThrough = true;
  blz::SceneObject& wall = box("Wall", glm::vec3(20, 2, 0), glm::vec3(1, 4, 4));
  seconds(1);
  EXPECT_NEAR(truck->position().y, 0, 0.05f);  // the wheels stand on the ground, not the zone
  blz::VehicleRaycaster rays(blz::PhysicsWorld::of(engine).bullet(), body->physicsId());
  btVehicleRaycaster::btVehicleRaycasterResult hit;
  // Down through the truck itself: the ground below it.
  ASSERT_TRUE(rays.castRay(btVector3(0, 3, 0), btVector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.m_hitPointInWorld.y(), 0, 1e-3f);
  // From a tilted truck onto the wall's side: the face reads as 45 degrees off the ray at most.
  const btVector3 from(18.8f, 3, 0), to(19.8f, -1, 0);
  ASSERT_TRUE(rays.castRay(from, to, hit));
  EXPECT_NEAR(hit.m_hitPointInWorld.x(), 19.5f, 1e-3f);
  EXPECT_NEAR(hit.m_hitNormalInWorld.dot((from - to).normalized()),
              blz::VehicleRaycaster::kMaxGroundSlopeCos, 1e-3f);
  EXPECT_LT(hit.m_hitNormalInWorld.x(), 0);
  (void)wall;
}

}  // namespace
