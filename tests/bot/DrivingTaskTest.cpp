// The driving task on the real truck: the vehicle controller on the physics engine, driven
// through the virtual gamepad, along a grid of flat roads.
#include "bot/DrivingTask.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "GridCity.h"
#include "bot/BotControls.h"
#include "bot/NoviceHands.h"
#include "bot/RoadNetwork.h"
#include "bot/SeenWay.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using game::DrivingTask;
using game::TruckState;

class DrivingTaskTest : public ::testing::Test {
 protected:
  DrivingTaskTest() {
    blz::Log::setEcho(false);
    blz::InputSystem::install(engine, true);
    blz::UiSystem::install(engine);
    blz::PhysicsWorld::of(engine);
    // Centred half a metre down and 1 m thick, so its top lies at y = 0, the height at which the
    // tests place the truck.
    box("Ground", {0, -0.5f, 0}, {600, 1, 600});
    truck = &engine.createObject("Truck");
    truck->setTag("Player");
    body = &truck->addComponent<blz::RigidBody>();
    blz::SceneObject& hull = engine.createObject("Body", truck);
    hull.setLocalPosition({0, 1.5f, 0});
    // With its centre 1.5 m up and a height of 1.6 the hull spans 0.7 to 2.3 m, which keeps it
    // clear of the ground.
    hull.addComponent<blz::BoxCollider>().size = {2.4f, 1.6f, 6.5f};
    truck->addComponent<blz::VehicleController>();
    buildGrid(roads);
  }

  blz::SceneObject& box(const std::string& name, glm::vec3 at, glm::vec3 size) {
    blz::SceneObject& o = engine.createObject(name);
    o.setPosition(at);
    o.addComponent<blz::BoxCollider>().size = size;
    return o;
  }

  // The heading is flattened to the ground, so pitch on the springs does not disturb it. Speed is
  // the part of the velocity along that heading: negative in reverse, and blind to sideways
  // sliding. The last value holds while the truck leans less than 60 degrees, whose cosine is 0.5.
  TruckState state() const {
    glm::vec3 forward = truck->forward();
    forward.y = 0;
    forward = glm::normalize(forward);
    return {truck->position(), forward, glm::dot(body->velocity(), forward), truck->up().y > 0.5f};
  }

  struct Drive {
    bool arrived = false;
    double seconds = 0;
    float worstOffRoute = 0;
    float worstOffRoad = 0;  // from the nearest road's centre line
  };
  // Drives to `destination` until the truck stands within the arrival distance.
  Drive driveTo(const glm::vec3& destination, double limit = 90) {
    DrivingTask task(&roads);
    return driveTo(task, destination, limit);
  }
  // The same with a driver of the caller's, whose hands (when given) stand between the task
  // and the keyboard.
  Drive driveTo(DrivingTask& task, const glm::vec3& destination, double limit,
                game::NoviceHands* hands = nullptr) {
    game::BotControls controls(engine);
    engine.runFor(1);  // settle on the springs
    task.start(state(), destination);
    Drive result;
    const double start = engine.time().gameClock();
    while (engine.time().gameClock() - start < limit) {
      const TruckState now = state();
      if (task.arrived(now) && std::abs(now.speed) < 0.3f) {
        result.arrived = true;
        break;
      }
      if (task.wantsReset()) break;
      const game::DriveCommand wanted = task.step(now, engine.time().delta());
      if (hands)
        controls.driveWithKeys(hands->apply(wanted, engine.time().gameClock()));
      else
        controls.drive(wanted);
      engine.runFrame();
      result.worstOffRoute =
          std::max(result.worstOffRoute, task.route().offRoute(truck->position()));
      result.worstOffRoad =
          std::max(result.worstOffRoad, roads.nearestRoadPoint(truck->position()).offRoad);
    }
    result.seconds = engine.time().gameClock() - start;
    blockedRoads = task.blockedRoads();
    wantedReset = task.wantsReset();
    return result;
  }

  blz::Engine engine;
  game::RoadNetwork roads;
  int blockedRoads = 0;
  bool wantedReset = false;
  // This and body point to objects the engine owns; the fixture does not free them.
  blz::SceneObject* truck = nullptr;
  blz::RigidBody* body = nullptr;
};

TEST_F(DrivingTaskTest, DrivesTheTruckRoundCornersToTheDestination) {
  truck->setPosition({-60, 0, -90});
  truck->setAngles({0, -90, 0});  // facing east, along +x
  const Drive d = driveTo({90, 0, 50});
  ASSERT_TRUE(d.arrived) << "truck at " << truck->position().x << "," << truck->position().z
                         << " after " << d.seconds << " s";
  EXPECT_LT(d.seconds, 40);
  EXPECT_LT(d.worstOffRoute, 5) << "the carriageway is 6 m to either side of the centre line";
}

// The beginner's way: no map, only marks painted every 9 m along the road (ending short of the
// zone, as the route line does), the decisions a quarter of a second late, the hands unsteady,
// on the keys.
class BeginnerDrivingTest : public DrivingTaskTest,
                            public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(BeginnerDrivingTest, FollowsThePaintedMarksRoundACornerToTheZone) {
  truck->setPosition({-60, 0, -90});
  truck->setAngles({0, -90, 0});
  std::vector<glm::vec3> marks;
  for (float x = -46; x < 90; x += 9) marks.push_back({x, 0, -90});
  for (float z = -83; z < 34; z += 9) marks.push_back({90, 0, z});
  DrivingTask task(
      [&](const TruckState& t, const glm::vec3& to) { return game::SeenWay::from(t, marks, to); });
  game::NoviceHands hands(GetParam());
  const Drive d = driveTo(task, {90, 0, 50}, 90, &hands);
  ASSERT_TRUE(d.arrived) << "after " << d.seconds << " s: truck at " << truck->position().x << ","
                         << truck->position().z;
  EXPECT_LT(d.worstOffRoad, 6) << "kept to the carriageway";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BeginnerDrivingTest, ::testing::Values(1u, 2u, 3u));

TEST_F(DrivingTaskTest, TurnsRoundWhenTheDestinationIsBehind) {
  truck->setPosition({0, 0, -90});
  truck->setAngles({0, 90, 0});  // facing west
  const Drive d = driveTo({50, 0, -90});
  ASSERT_TRUE(d.arrived) << "truck at " << truck->position().x << "," << truck->position().z;
  EXPECT_LT(d.seconds, 40);
}

TEST_F(DrivingTaskTest, TakesARoadItKeepsGettingStuckOnAsBlockedAndGoesRound) {
  // A wall across the middle road, 40 m ahead; the way round is by the top road.
  truck->setPosition({-80, 0, 0});
  truck->setAngles({0, -90, 0});
  box("Wall", {-40, 1.5f, 0}, {1, 3, 14});
  const Drive d = driveTo({40, 0, 0}, 150);
  ASSERT_TRUE(d.arrived) << "truck at " << truck->position().x << "," << truck->position().z;
  EXPECT_EQ(blockedRoads, 1);
}

TEST_F(DrivingTaskTest, AsksForTheResetButtonWhenBoxedIn) {
  truck->setPosition({-80, 0, 0});
  truck->setAngles({0, -90, 0});
  box("Front", {-74, 1.5f, 0}, {1, 3, 14});
  box("Back", {-87, 1.5f, 0}, {1, 3, 14});
  box("Left", {-80, 1.5f, -5}, {14, 3, 1});
  box("Right", {-80, 1.5f, 5}, {14, 3, 1});
  const Drive d = driveTo({40, 0, 0}, 60);
  EXPECT_FALSE(d.arrived);
  EXPECT_TRUE(wantedReset);
}

}  // namespace
