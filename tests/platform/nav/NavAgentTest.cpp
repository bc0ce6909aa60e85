/*
 * Drives agents over the fixture's ground frame by frame and checks where and when they arrive.
 * Each test rebuilds the mesh after placing its geometry and before adding the agent, then gives a
 * destination and lets the engine's game clock carry the walk.
 */
#include <glm/geometric.hpp>

#include "NavTestFixture.h"

namespace blz {
namespace {

TEST_F(NavTest, AgentWalksRoundAWallToItsDestination) {
  addObstacle("Wall", {0, 1.5f, 0}, {2, 3, 20});
  nav.rebuild();
  auto& agent = addAgent({-10, 0, 0});
  agent.speed = 4;
  ASSERT_TRUE(agent.isOnMesh());
  ASSERT_TRUE(agent.sendTo({10, 0, 0}));
  // The straight line is 20 m. Round an end of the wall, with 0.5 m to spare, it is 2 * hypot(10,
  // 10.5) = 29 m.
  EXPECT_GT(agent.remainingDistance(), 28) << "known at once, round the wall";

  bool throughWall = false;
  const double start = engine.time().gameClock();
  // The 20 s limit ends the loop for an agent that never arrives, and the distance checks below
  // then fail.
  while (agent.hasPath() && engine.time().gameClock() - start < 20) {
    engine.runFrame();
    const glm::vec3 p = agent.object().position();
    throughWall |= std::abs(p.x) < 1 && std::abs(p.z) < 10;
  }
  EXPECT_FALSE(throughWall);
  EXPECT_LT(glm::distance(agent.object().position(), glm::vec3(10, 0, 0)), 0.1f);
  EXPECT_LT(agent.remainingDistance(), 0.1f);
  const double taken = engine.time().gameClock() - start;
  // 29 m at speed 4 takes 7.25 s at the least. The upper bound of about 10.9 s leaves room for
  // turning and changes of speed.
  EXPECT_GT(taken, 29 / 4.0) << "no faster than its speed";
  EXPECT_LT(taken, 29 / 4.0 * 1.5);
}

TEST_F(NavTest, StoppingDistanceStopAndResume) {
  nav.rebuild();
  auto& agent = addAgent({-10, 0, 0});
  agent.stoppingDistance = 3;
  ASSERT_TRUE(agent.sendTo({10, 0, 0}));
  engine.runFor(1);
  agent.stop();
  // Lets one frame pass after the stop before the position is noted, so the exact comparison is
  // between two positions of a stopped agent.
  engine.runFrame();
  const glm::vec3 held = agent.object().position();
  engine.runFor(1);
  EXPECT_EQ(agent.object().position(), held);
  EXPECT_TRUE(agent.stopped());

  agent.resume();
  walk(agent, 20);
  const float left = glm::distance(agent.object().position(), glm::vec3(10, 0, 0));
  EXPECT_LE(agent.remainingDistance(), 3);
  EXPECT_GT(left, 2.5f) << "it stops once within the stopping distance";
  EXPECT_LE(left, 3.01f);
}

TEST_F(NavTest, AgentTurnsAtItsAngularSpeed) {
  nav.rebuild();
  auto& agent = addAgent({0, 0, -5});
  agent.turnSpeed = 90;
  agent.acceleration = 100;
  agent.sendTo({0, 0, 10});  // straight behind it: a half turn
  engine.runFor(0.5);
  // The angle has no sign, so a turn to either side passes: 90 degrees a second for 0.5 s gives
  // 45.
  const float turned = glm::degrees(std::acos(glm::dot(agent.object().forward(), kForward)));
  EXPECT_NEAR(turned, 45, 3);
  // A half turn needs 2 s, and 2.5 s have passed by then.
  engine.runFor(2);
  EXPECT_GT(glm::dot(agent.object().forward(), glm::vec3(0, 0, 1)), 0.99f);
}

TEST_F(NavTest, AgentsOffTheMeshStandStillUntilMovedOntoIt) {
  nav.rebuild();
  auto& agent = addAgent({0, 30, 0});
  EXPECT_FALSE(agent.isOnMesh());
  EXPECT_FALSE(agent.sendTo({5, 0, 5}));
  engine.runFor(0.5);
  EXPECT_EQ(agent.object().position(), glm::vec3(0, 30, 0));

  // Only 0.2 m above the ground, against 30 m before, so the mesh is now within reach.
  agent.object().setPosition({1, 0.2f, 1});  // placed by code: the agent follows
  engine.runFrame();
  EXPECT_TRUE(agent.isOnMesh());
  EXPECT_NEAR(agent.object().position().y, 0, 0.2f) << "snapped to the mesh";
  EXPECT_TRUE(agent.sendTo({5, 0, 5}));
  walk(agent, 10);
  EXPECT_LT(glm::distance(agent.object().position(), glm::vec3(5, 0, 5)), 0.1f);
}

}  // namespace
}  // namespace blz
