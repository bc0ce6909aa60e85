// The route line drawn on the road: from where each task starts (the station, or the incident
// before) to the task's parking zone, a chevron every few metres, each on a road and pointing
// on along the way.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "GamePlayFlow.h"
#include "bot/RoadNetwork.h"

namespace {

class RouteLine : public GamePlayFlow {
 protected:
  // The chevrons under `route` lead from near `from` to near `to` along the roads, in order.
  void expectLeads(const std::string& route, glm::vec3 from, glm::vec3 to) {
    SCOPED_TRACE(route);
    const auto* roads = run.engine.findComponent<game::RoadNetwork>();
    ASSERT_TRUE(roads);
    blz::SceneObject& line = run.object(route);
    ASSERT_GE(line.childCount(), 3u);
    std::vector<glm::vec3> at;
    for (std::size_t i = 0; i < line.childCount(); ++i) at.push_back(line.child(i).position());
    const auto flat = [](glm::vec3 a, glm::vec3 b) {
      return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    };
    EXPECT_LT(flat(at.front(), from), 25) << "it starts where the task does";
    EXPECT_LT(flat(at.back(), to), 25) << "it ends at the parking zone";
    for (std::size_t i = 0; i < at.size(); ++i) {
      EXPECT_LT(roads->nearestRoadPoint(at[i]).offRoad, 0.5f)
          << "chevron " << i << " is off the road";
      if (i == 0) continue;
      EXPECT_LT(flat(at[i], at[i - 1]), 9.5f) << "a gap before chevron " << i;
      // Each points forward (-z) towards the next one, give or take a corner.
      const glm::vec3 ahead = line.child(i - 1).rotation() * glm::vec3(0, 0, -1);
      const glm::vec3 step = at[i] - at[i - 1];
      EXPECT_GT(glm::dot(glm::normalize(glm::vec2(ahead.x, ahead.z)),
                         glm::normalize(glm::vec2(step.x, step.z))),
                0.0f)
          << "chevron " << i - 1 << " points away from the way";
    }
  }
};

TEST_F(RouteLine, LeadsFromTheStationToTheZone) {
  start(1);
  expectLeads(level() + "/Route", truck().position(), run.object(level() + "/Zone").position());
}

TEST_F(RouteLine, EachTaskOfALongLevelStartsWhereTheLastEnded) {
  start(9);
  const std::string tasks = level() + "/Tasks/";
  expectLeads(tasks + "Task1/Route", truck().position(), run.object(level() + "/Zone1").position());
  expectLeads(tasks + "Level 2/Route", run.object(level() + "/Zone1").position(),
              run.object(level() + "/Zone2").position());
  expectLeads(tasks + "Task3/Route", run.object(level() + "/Zone2").position(),
              run.object(level() + "/Zone3").position());
}

}  // namespace
