#include "bot/RouteFollower.h"

#include <gtest/gtest.h>

namespace {

using game::RouteFollower;

// An L: 100 m east, then 50 m south (+z), then 30 m east again.
RouteFollower lRoute() {
  RouteFollower route;
  route.setRoute({{0, 0, 0}, {100, 0, 0}, {100, 0, 50}, {130, 0, 50}});
  return route;
}

TEST(RouteFollowerTest, MovesOnOnlyOnceAStretchIsReachedOrPassed) {
  RouteFollower route = lRoute();
  route.update({50, 0, 3});
  EXPECT_EQ(route.stretch(), 0u);
  route.update({97, 0, 1});  // within the reach radius of the corner
  EXPECT_EQ(route.stretch(), 1u);
  route.update({104, 0, 60});  // overshot the second corner
  EXPECT_EQ(route.stretch(), 2u);
  route.update({500, 0, 50});  // the last stretch is kept to stop at its end
  EXPECT_EQ(route.stretch(), 2u);
}

TEST(RouteFollowerTest, LooksAheadAlongTheRouteRoundCornersAndStopsAtTheEnd) {
  RouteFollower route = lRoute();
  EXPECT_EQ(route.lookAhead({10, 0, 4}, 20), glm::vec3(30, 0, 0));
  EXPECT_EQ(route.lookAhead({90, 0, 0}, 20), glm::vec3(100, 0, 10));
  EXPECT_EQ(route.lookAhead({90, 0, 0}, 1000), glm::vec3(130, 0, 50));
}

TEST(RouteFollowerTest, NamesTheNextCornerItsTurnAndTheDistanceLeft) {
  RouteFollower route = lRoute();
  auto corner = route.nextCorner({40, 0, 0});
  EXPECT_FLOAT_EQ(corner.distance, 60);
  EXPECT_NEAR(corner.turnDegrees, 90, 1e-3);
  EXPECT_FALSE(corner.isEnd);
  EXPECT_FLOAT_EQ(route.remaining({40, 0, 0}), 60 + 50 + 30);
  EXPECT_FLOAT_EQ(route.offRoute({40, 0, 3}), 3);
  EXPECT_FLOAT_EQ(route.offRoute({97, 0, 4}), 3) << "cutting the corner, near the next stretch";

  route.update({100, 0, 48});
  route.update({110, 0, 50});
  corner = route.nextCorner({110, 0, 50});
  EXPECT_TRUE(corner.isEnd);
  EXPECT_FLOAT_EQ(corner.distance, 20);

  // A straight route with a kink under the corner threshold has only its end.
  RouteFollower straight;
  straight.setRoute({{0, 0, 0}, {50, 0, 0}, {100, 0, 5}});
  EXPECT_TRUE(straight.nextCorner({0, 0, 0}).isEnd);
}

}  // namespace
