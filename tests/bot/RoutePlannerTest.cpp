#include "bot/RoutePlanner.h"

#include <gtest/gtest.h>

#include "GridCity.h"

namespace {

using game::RoadNetwork;
using game::RoutePlanner;

// Junction layout of the 3 by 3 grid, 90 m apart:
//   0 (-90,-90)  1 (0,-90)  2 (90,-90)
//   3 (-90,  0)  4 (0,  0)  5 (90,  0)
//   6 (-90, 90)  7 (0, 90)  8 (90, 90)
class RoutePlannerTest : public ::testing::Test {
 protected:
  RoutePlannerTest() { buildGrid(roads); }
  RoadNetwork roads;
  const glm::vec3 east{1, 0, 0};
  const glm::vec3 west{-1, 0, 0};
};

TEST_F(RoutePlannerTest, NearestRoadPointProjectsOntoTheClosestCentreLine) {
  const game::RoadPoint p = roads.nearestRoadPoint({30, 5, -84});
  EXPECT_EQ(roads.links[p.link].from, 1);
  EXPECT_EQ(roads.links[p.link].to, 2);
  EXPECT_NEAR(p.along, 1.0f / 3, 1e-4);
  EXPECT_FLOAT_EQ(p.point.x, 30);
  EXPECT_FLOAT_EQ(p.point.z, -90);
  EXPECT_FLOAT_EQ(p.offRoad, 6);
  EXPECT_EQ(RoadNetwork().nearestRoadPoint({1, 2, 3}).link, -1);
}

TEST_F(RoutePlannerTest, RunsAlongTheRoadsFromTheTruckToTheDestination) {
  RoutePlanner planner(roads);
  // From the middle of the top road, heading east, to a zone beside the right-hand road.
  const auto points = planner.plan({-45, 0, -88}, east, {96, 0, 40});
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points[0], glm::vec3(-45, 0, -90));
  EXPECT_EQ(points[1], roads.junctions[1]);
  EXPECT_EQ(points[2], roads.junctions[2]);
  EXPECT_EQ(points[3], roads.junctions[5]);
  EXPECT_EQ(points[4], glm::vec3(90, 0, 40));
  EXPECT_EQ(points[5], glm::vec3(96, 0, 40));
}

TEST_F(RoutePlannerTest, PrefersDrivingOnOverTurningRoundWhenTheWaysAreClose) {
  RoutePlanner planner(roads);
  // To the middle of the road between junctions 3 and 4: round by junction 1 is 10 m shorter
  // than round by junction 0, less than turning round is worth.
  const glm::vec3 from{-40, 0, -90}, to{-45, 0, 0};
  EXPECT_EQ(planner.plan(from, west, to)[1], roads.junctions[0]);
  EXPECT_EQ(planner.plan(from, east, to)[1], roads.junctions[1]);
}

TEST_F(RoutePlannerTest, StaysOnOneRoadWhenStartAndDestinationShareIt) {
  RoutePlanner planner(roads);
  const auto points = planner.plan({-60, 0, -90}, east, {-20, 0, -95});
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1], glm::vec3(-20, 0, -90));
}

TEST_F(RoutePlannerTest, DetoursRoundClosedLinksAndGivesUpWhenNoWayIsLeft) {
  RoutePlanner planner(roads);
  auto linkBetween = [&](int a, int b) {
    for (int i = 0; i < static_cast<int>(roads.links.size()); ++i)
      if ((roads.links[i].from == a && roads.links[i].to == b) ||
          (roads.links[i].from == b && roads.links[i].to == a))
        return i;
    return -1;
  };
  // To the road between junctions 5 and 8, with the road from 2 down to 5 closed.
  const glm::vec3 from{-45, 0, -90}, to{90, 0, 45};
  planner.closeLink(linkBetween(2, 5));
  const auto detour = planner.plan(from, east, to);
  ASSERT_GE(detour.size(), 4u);
  EXPECT_EQ(detour[1], roads.junctions[1]);
  EXPECT_EQ(detour[2], roads.junctions[4]);
  EXPECT_EQ(detour[3], roads.junctions[5]);
  // Standing on a closed link, the truck may only leave it the way it came: heading east on
  // the blocked 1-2 link it goes back through junction 1.
  planner.closeLink(linkBetween(1, 2));
  const auto back = planner.plan({30, 0, -90}, east, to);
  ASSERT_GE(back.size(), 2u);
  EXPECT_EQ(back[1], roads.junctions[1]);

  // With 4-5 and 7-8 closed as well, neither end of the destination's road can be reached.
  planner.closeLink(linkBetween(4, 5));
  planner.closeLink(linkBetween(7, 8));
  EXPECT_TRUE(planner.plan(from, east, to).empty());
}

TEST_F(RoutePlannerTest, ClosesTheRoadsAFailZoneReaches) {
  RoutePlanner planner(roads);
  // A 4 m hole in the middle of the 4-5 road, and one on a pavement beside it (off the road).
  EXPECT_EQ(planner.closeLinksNear({45, 0, 2}, 2), 1);
  EXPECT_EQ(planner.closeLinksNear({45, 0, 20}, 2), 0);
  // A hole at a junction closes every road into it.
  EXPECT_EQ(planner.closeLinksNear({-90, 0, 90}, 1), 2);
  // Heading north, the way on through junction 4 would cross the hole: turn round instead.
  const auto points = planner.plan({0, 0, 45}, {0, 0, -1}, {90, 0, 40});
  ASSERT_GE(points.size(), 3u);
  EXPECT_EQ(points[1], roads.junctions[7]) << "round by the bottom road, not through the hole";
}

}  // namespace
