/*
 * Builds navigation meshes from boxes, triangle surfaces and a scene file, then questions them
 * with position samples and paths. Geometry, once changed, shows in the answers after the rebuild
 * that follows it, so each test places its objects first. Answers are optional values: a sample
 * can come back empty, and a path can exist yet be incomplete.
 */
#include <cmath>

#include "NavTestFixture.h"
#include "platform/nav/NavMesh.h"

namespace blz {
namespace {

// True when the segment from a to b passes through the rectangle [x0, x1] x [z0, z1].
bool crossesRect(const glm::vec3& a, const glm::vec3& b, float x0, float x1, float z0, float z1) {
  // Tests 101 evenly spaced points, both ends included. The comparisons are strict, so a segment
  // that runs along the rectangle's edge does not count as crossing.
  for (int i = 0; i <= 100; ++i) {
    const glm::vec3 p = a + (b - a) * (i / 100.0f);
    if (p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1) return true;
  }
  return false;
}

TEST_F(NavTest, PathGoesRoundAWallAndNeverThroughIt) {
  addObstacle("Wall", {0, 1.5f, 0}, {2, 3, 20});
  nav.rebuild();
  ASSERT_TRUE(nav.hasMesh());

  const auto path = nav.findPath({-10, 0, 0}, {10, 0, 0});
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->complete);
  ASSERT_GE(path->corners.size(), 3u) << "a straight line would cross the wall";
  EXPECT_NEAR(path->corners.front().x, -10, 0.01);
  EXPECT_NEAR(path->corners.back().x, 10, 0.01);
  // Round an end of the wall (z = ±10) with the agent's radius to spare.
  EXPECT_GT(path->length(), 2 * std::hypot(10.0f, 10.5f) - 0.5f);
  // The wall's half sizes are 1 and 10 m. The margin of 0.4 m stays just under the agent's radius
  // of 0.5, so a path hugging the corner still passes.
  for (std::size_t i = 1; i < path->corners.size(); ++i)
    EXPECT_FALSE(crossesRect(path->corners[i - 1], path->corners[i], -1.4f, 1.4f, -10.4f, 10.4f))
        << "segment " << i << " cuts through the wall or its margin";
}

TEST_F(NavTest, SamplingFindsTheNearestPointOnlyWithinTheRadiusAndMask) {
  // The mud's top is level with the ground and spans 12 to 18 m on both axes. A sample of radius 1
  // at its middle therefore cannot reach plain ground.
  addSurface("Mud", {15, -0.5f, 15}, {6, 1, 6}, /*area=*/3);
  nav.rebuild();
  struct Case {
    glm::vec3 point;
    float radius;
    // Bit n admits area n: 1 is area 0 alone, and 1 << 3 is the mud.
    int mask;
    bool found;
  };
  // From x = 25 the mesh's edge at about 19.5 is 5.5 m away, so a radius of 4 misses it and 7
  // finds it.
  for (const Case& c : {Case{{0, 0.3f, 0}, 1, kAllNavAreas, true},
                        Case{{0, 5, 0}, 1, kAllNavAreas, false},   // too high above the ground
                        Case{{25, 0, 0}, 4, kAllNavAreas, false},  // beyond the ground's edge
                        Case{{25, 0, 0}, 7, kAllNavAreas, true},
                        Case{{15, 0, 15}, 1, 1, false},  // mud is not area 0
                        Case{{15, 0, 15}, 1, 1 << 3, true}, Case{{0, 0, 0}, 1, 1 << 3, false}}) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z << " r "
                                    << c.radius << " mask " << c.mask);
    const auto hit = nav.samplePosition(c.point, c.radius, c.mask);
    ASSERT_EQ(hit.has_value(), c.found);
    if (hit) {
      EXPECT_LE(glm::distance(*hit, c.point), c.radius);
    }
  }
  const auto edge = nav.samplePosition({25, 0, 0}, 7);
  ASSERT_TRUE(edge);
  EXPECT_NEAR(edge->x, 19.5f, 0.4f) << "the ground's edge less the agent's radius";
}

TEST_F(NavTest, ClosedVolumesLeaveNoWalkableIslandInside) {
  // Both are solid boxes standing on the ground. An obstacle only removes walkable space, while a
  // surface also offers its top, here at y = 4.
  addObstacle("Depot", {-10, 3, -10}, {12, 6, 12});
  addSurface("Platform", {10, 2, 10}, {10, 4, 10});
  nav.rebuild();
  EXPECT_FALSE(nav.samplePosition({-10, 0, -10}, 1)) << "ground inside an obstacle";
  EXPECT_FALSE(nav.samplePosition({-10, 6, -10}, 1)) << "the top of an obstacle";
  EXPECT_FALSE(nav.samplePosition({10, 0, 10}, 1)) << "ground inside a solid platform";
  EXPECT_TRUE(nav.samplePosition({10, 4, 10}, 1)) << "the platform's top is walkable";
  // The path still has a value when the goal cannot be reached, and only its complete flag tells
  // the difference.
  EXPECT_FALSE(nav.findPath({-18, 0, -18}, {10, 4, 10})->complete) << "a 4 m step is no stair";
}

TEST_F(NavTest, MeshSurfacesArePlacedByTheirTransformAndWalkableFromTheirUpperSide) {
  // Without the fixture's ground, the samples below can only find the meshes made here.
  engine.destroyNow(*engine.find("Ground"));
  auto quad = [this](const char* name, const glm::vec3& at, std::vector<int> triangles) {
    auto& surface = addSurface(name, at, glm::vec3(1));
    surface.shape = NavSurfaceShape::Mesh;
    surface.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    surface.triangles = std::move(triangles);
    return &surface.object();
  };
  SceneObject* deck = quad("Deck", {0, 3, 0}, {0, 2, 1, 0, 3, 2});  // counter-clockwise from above
  // The scale makes the half width 10 m and the turn points a corner along z, at hypot(10, 10) =
  // 14.1 m. The sample at z = 12 would miss if either were ignored.
  deck->setScaleInParent({2, 1, 2});
  deck->setAngles({0, 45, 0});
  // The same corners listed in the opposite order, so the face's upper side is not walkable.
  quad("Underside", {40, 0, 0}, {0, 1, 2, 0, 2, 3});  // faces down
  nav.rebuild();
  EXPECT_TRUE(nav.samplePosition({0, 3, 12}, 0.5f)) << "scaled and turned: the corner reaches 14 m";
  EXPECT_FALSE(nav.samplePosition({0, 3, 15}, 0.5f));
  EXPECT_FALSE(nav.samplePosition({40, 0, 0}, 1));
}

TEST_F(NavTest, AreaMasksAndCostsShapeTheRoute) {
  // The hedge lies flush with the ground, so height plays no part and only its area number can
  // change the route.
  addSurface("Hedge", {0, -0.25f, 0}, {4, 0.5f, 30}, /*area=*/2);
  nav.rebuild();
  const glm::vec3 from{-8, 0, 0}, to{8, 0, 0};
  const float straight = nav.findPath(from, to)->length();
  EXPECT_NEAR(straight, 16, 0.1);
  // Clears bit 2 from the mask. The hedge reaches 15 m to each side, so the way round is at least
  // 2 * hypot(8, 15) = 34 m.
  const auto round = nav.findPath(from, to, kAllNavAreas & ~(1 << 2));
  ASSERT_TRUE(round);
  EXPECT_GT(round->length(), 30) << "without area 2 the route goes round the hedge's ends";
  // Weighing hedge at 10 a metre and ground at 1, the straight way comes to 12 + 40 = 52, more
  // than the detour's roughly 36.
  nav.setAreaCost(2, 10);
  EXPECT_GT(nav.findPath(from, to)->length(), 30) << "a costly area is avoided when it can be";
}

TEST_F(NavTest, TilesJoinAcrossALargeLevel) {
  // The ground is the only surface at this point, so this lookup finds it and stretches it to 200
  // m.
  engine.findComponent<NavSurface>()->size = {200, 1, 30};
  nav.rebuild();
  ASSERT_TRUE(nav.hasMesh());
  // Makes sure that the path below really crosses tile borders. Its length must still be the
  // straight 190 m, so the seams may not bend it.
  EXPECT_GT(nav.mesh()->stats().tiles, 4);
  const auto path = nav.findPath({-95, 0, 0}, {95, 0, 0});
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->complete);
  EXPECT_NEAR(path->length(), 190, 0.5);
}

TEST_F(NavTest, NoSurfacesMeansNoMeshAndNoAnswers) {
  engine.destroyNow(*engine.find("Ground"));
  nav.rebuild();
  EXPECT_FALSE(nav.hasMesh());
  // The radius of 100 m rules out distance as the reason for the empty answer.
  EXPECT_FALSE(nav.samplePosition({0, 0, 0}, 100));
  EXPECT_FALSE(nav.findPath({0, 0, 0}, {1, 0, 1}));
}

TEST_F(NavTest, ASceneBuildsItsMeshOnLoadAndReloadingTakesItFromTheCache) {
  engine.destroyNow(*engine.find("Ground"));
  // No rebuild is called here: loading the scene has to produce the mesh by itself.
  engine.loadSceneNow("tests/platform/nav/fixtures/yard.json");
  ASSERT_TRUE(nav.hasMesh());
  EXPECT_FALSE(nav.samplePosition({0, 0, 0}, 0.5f)) << "the shed is carved out";
  auto* walker = engine.find("Walker")->component<NavAgent>();
  ASSERT_TRUE(walker);
  EXPECT_TRUE(walker->isOnMesh());
  EXPECT_FLOAT_EQ(walker->speed, 5);

  // Kept to compare addresses: the second load must hand back the very same mesh, not an equal one
  // built again.
  const NavMesh* first = nav.mesh();
  engine.loadSceneNow("tests/platform/nav/fixtures/yard.json");
  EXPECT_FALSE(nav.lastRebuildBuilt());
  EXPECT_EQ(nav.mesh(), first);
}

}  // namespace
}  // namespace blz
