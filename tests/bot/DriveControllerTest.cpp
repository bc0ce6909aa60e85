/*
 * Checks the controller's heading and speed sums on their own, then drives a simple truck model
 * with it, without the engine. In each step of 1/60 s the follower takes the truck's position,
 * gives a point ahead and the next corner, the controller makes a command of them, and the truck
 * moves by it. The follower is updated before it is asked, so its answers belong to the current
 * position.
 */
#include "bot/DriveController.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "GridCity.h"
#include "KinematicTruck.h"
#include "bot/RoutePlanner.h"

namespace {

using game::DriveController;
using game::RouteFollower;
using game::TruckState;

TEST(DriveControllerTest, HeadingErrorIsSignedPositiveToTheRight) {
  const TruckState truck{{0, 0, 0}, {0, 0, -1}, 0, true};
  struct Case {
    glm::vec3 target;
    float degrees;
  };
  // Only sizes are compared in the loop, because a target straight behind may come out as 180 or
  // -180; the sign is checked once after it. The height of 5 in the last target must not change
  // the angle.
  for (const Case& c : {Case{{0, 0, -10}, 0}, Case{{10, 0, 0}, 90}, Case{{-10, 0, 0}, -90},
                        Case{{10, 0, -10}, 45}, Case{{0, 5, 10}, 180}})
    EXPECT_NEAR(std::abs(DriveController::headingError(truck, c.target)), std::abs(c.degrees), 1e-3)
        << c.target.x << "," << c.target.z;
  EXPECT_GT(DriveController::headingError(truck, {10, 0, 0}), 0);
}

TEST(DriveControllerTest, PlansSpeedsThatLeaveRoomToBrake) {
  DriveController driver;
  const auto& s = driver.settings();
  // A corner is given as its distance, its angle in degrees and whether it ends the route. From
  // 500 m the braking sum exceeds the cruise speed, which then caps it.
  EXPECT_FLOAT_EQ(driver.plannedSpeed({500, 90, false}), s.cruiseSpeed);
  EXPECT_FLOAT_EQ(driver.plannedSpeed({0, 90, false}), s.turnSpeed);
  EXPECT_FLOAT_EQ(driver.plannedSpeed({5, 90, false}), s.turnSpeed);  // already turning in
  EXPECT_FLOAT_EQ(driver.plannedSpeed({0, 0, true}), s.creepSpeed);
  EXPECT_LT(driver.plannedSpeed({0, 180, false}), s.turnSpeed);
  // Twenty metres before a right-angle turn, which begins 6 m before: v² = turn² + 2 a d.
  EXPECT_NEAR(driver.plannedSpeed({20, 90, false}),
              std::sqrt(s.turnSpeed * s.turnSpeed + 2 * s.braking * 14), 1e-4);
}

// The closed loop: planner, follower and controller drive the bicycle-model truck round two
// corners of the grid city. The truck keeps to the carriageway and stops at the destination.
struct DriveResult {
  bool arrived = false;
  float seconds = 0;
  // Steps in which the controller reverses are left out, so turning round does not count as
  // leaving the route.
  float worstOffRoute = 0;
  float fastestInCorners = 0;
};

// Moves the caller's truck in place, so its final position can be checked afterwards. If the limit
// in simulated seconds runs out, arrived stays false.
DriveResult driveRoute(KinematicTruck& truck, const glm::vec3& destination, float limit = 120) {
  game::RoadNetwork roads;
  buildGrid(roads);
  game::RoutePlanner planner(roads);
  RouteFollower route;
  route.setRoute(planner.plan(truck.position, truck.forward(), destination));
  DriveController driver;
  DriveResult result;
  const float dt = 1.0f / 60;
  for (; result.seconds < limit; result.seconds += dt) {
    const TruckState state = truck.state();
    route.update(state.position);
    // Nearness alone would also accept a truck rushing past the end, so it must be almost standing
    // too.
    if (route.remaining(state.position) < 2 && std::abs(state.speed) < 0.3f) {
      result.arrived = true;
      break;
    }
    // Aims 1.2 s of travel ahead: 12 m at 10 m/s. Below 5 m/s, and in reverse, where the speed is
    // negative, it stays at 6 m; above 15 m/s it stays at 18 m.
    const float lookAhead = std::clamp(state.speed * 1.2f, 6.0f, 18.0f);
    const auto corner = route.nextCorner(state.position);
    game::DriveCommand input = driver.drive(state, route.lookAhead(state.position, lookAhead),
                                            driver.plannedSpeed(corner));
    // Over the last 1.5 m the driving command is replaced by a hold, which brings the speed under
    // the 0.3 that arrival asks for.
    if (corner.isEnd && corner.distance < 1.5f) input = driver.hold(state);
    truck.step(input, dt);
    if (!driver.reversing())
      result.worstOffRoute = std::max(result.worstOffRoute, route.offRoute(truck.position));
    const auto& points = route.points();
    // The first and last points are skipped, as a corner needs a segment on both sides. At a right
    // angle the dot product is 0 and counts as a corner; two 10 m pieces in a straight line give
    // 100 and do not.
    for (std::size_t p = 1; p + 1 < points.size(); ++p)
      if (glm::length(truck.position - points[p]) < 6 &&
          glm::dot(points[p] - points[p - 1], points[p + 1] - points[p]) < 1)
        result.fastestInCorners = std::max(result.fastestInCorners, truck.speed);
  }
  return result;
}

TEST(DriveControllerTest, DrivesTheTruckAlongTheRoadsToTheDestination) {
  KinematicTruck truck;
  truck.position = {-60, 0, -90};
  truck.yawRadians = -glm::half_pi<float>();  // facing east
  const DriveResult r = driveRoute(truck, {92, 0, 60});
  ASSERT_TRUE(r.arrived) << "truck at " << truck.position.x << "," << truck.position.z;
  // Along the axes the way is 152 + 150 = 302 m, so this asks for a mean speed above 7.5 m/s,
  // corners included.
  EXPECT_LT(r.seconds, 40);
  EXPECT_LT(r.worstOffRoute, 4);  // the carriageway is 6 m to either side of the centre line
  EXPECT_LT(r.fastestInCorners, DriveController().settings().turnSpeed + 2);
  EXPECT_LT(glm::length(truck.position - glm::vec3(92, 0, 60)), 3);
}

TEST(DriveControllerTest, TurnsRoundInReverseWhenTheWayLiesBehind) {
  KinematicTruck truck;
  truck.position = {0, 0, -90};
  truck.yawRadians = glm::half_pi<float>();  // facing west, the destination is 60 m east
  const DriveResult r = driveRoute(truck, {60, 0, -90});
  ASSERT_TRUE(r.arrived) << "truck at " << truck.position.x << "," << truck.position.z;
  EXPECT_LT(glm::length(truck.position - glm::vec3(60, 0, -90)), 3);
}

}  // namespace
