/*
 * Runs Dijkstra's algorithm over a graph of junctions and turns the result into points to drive
 * through. The constructor builds the neighbour lists once; closing a link leaves them as they are
 * and only adds to a set that the search consults. plan() projects both ends onto the network,
 * searches from the start, then compares arriving by either end of the goal link with driving
 * straight along a shared link. Links have to be closed before plan() is called, because a
 * returned route does not change afterwards.
 */
#include "bot/RoutePlanner.h"
#include "bot/Ground.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace game {
namespace {

constexpr float kUnreached = std::numeric_limits<float>::max();
constexpr float kMergeDistance = 0.5f;

// Of two close points the earlier one stays, so a junction right beside the start adds no tiny
// stretch to the route.
void appendPoint(std::vector<glm::vec3>& points, const glm::vec3& point) {
  if (points.empty() || flatDistance(points.back(), point) >= kMergeDistance)
    points.push_back(point);
}

}  // namespace

// Shortest costs from the start's road point to every junction, and the way back.
struct RoutePlanner::Search {
  std::vector<float> cost;
  std::vector<int> previous;
};

RoutePlanner::RoutePlanner(const RoadNetwork& roads)
    : roads_(roads), adjacent_(roads.junctions.size()) {
  for (int i = 0; i < static_cast<int>(roads.links.size()); ++i) {
    if (!roads.validLink(i)) continue;
    const RoadLink& link = roads.links[i];
    // Entered at both ends, so each valid link can be driven either way.
    adjacent_[link.from].push_back({i, link.to});
    adjacent_[link.to].push_back({i, link.from});
  }
}

// Whether leaving the start point towards the link's `to` junction (or its `from` junction)
// means turning the truck round first.
bool RoutePlanner::againstHeading(const RoadPoint& start, const glm::vec3& heading,
                                  bool towardsTo) const {
  const RoadLink& link = roads_.links[start.link];
  const glm::vec2 direction = flat(roads_.junctions[link.to] - roads_.junctions[link.from]);
  // Only the sign matters, so neither vector needs unit length. A truck square across the road
  // gives 0 and pays for no turn in either direction.
  const float facing = glm::dot(direction, flat(heading));
  return towardsTo ? facing < 0 : facing > 0;
}

// The cost of driving from the start point to one end of its link.
float RoutePlanner::startCost(const RoadPoint& start, const glm::vec3& heading,
                              bool towardsTo) const {
  const float length = roads_.linkLength(start.link);
  // `along` runs from 0 at `from` to 1 at `to`. At 0.25 on a 100 m link, a truck facing `to` pays
  // 75 to reach it, and 25 + 40 = 65 to reach `from`.
  const float distance = towardsTo ? (1 - start.along) * length : start.along * length;
  return distance + (againstHeading(start, heading, towardsTo) ? kTurnAroundCost : 0);
}

int RoutePlanner::closeLinksNear(const glm::vec3& point, float radius) {
  int closed = 0;
  for (int i = 0; i < static_cast<int>(roads_.links.size()); ++i) {
    // Links closed earlier are skipped, so the result counts only the newly closed ones.
    if (!roads_.validLink(i) || isClosed(i)) continue;
    const glm::vec2 a = flat(roads_.junctions[roads_.links[i].from]);
    const glm::vec2 ab = flat(roads_.junctions[roads_.links[i].to]) - a;
    const float lengthSquared = glm::dot(ab, ab);
    // The clamp keeps the nearest point between the two junctions; a link of no length is measured
    // from its `from` end, which avoids dividing by zero.
    const float t = lengthSquared > 0
                        ? std::clamp(glm::dot(flat(point) - a, ab) / lengthSquared, 0.0f, 1.0f)
                        : 0.0f;
    if (glm::length(flat(point) - (a + ab * t)) < roads_.halfWidth + radius) {
      closeLink(i);
      ++closed;
    }
  }
  return closed;
}

RoutePlanner::Search RoutePlanner::search(const RoadPoint& start, const glm::vec3& heading) const {
  const std::size_t n = roads_.junctions.size();
  Search s{std::vector<float>(n, kUnreached), std::vector<int>(n, -1)};
  using Entry = std::pair<float, int>;
  // std::greater puts the cheapest entry on top; the default order would give the dearest.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const RoadLink& link = roads_.links[start.link];
  for (bool towardsTo : {false, true}) {
    // A closed start link is blocked ahead of the truck: only the way back out is open.
    if (isClosed(start.link) && !againstHeading(start, heading, towardsTo)) continue;
    const int junction = towardsTo ? link.to : link.from;
    const float c = startCost(start, heading, towardsTo);
    if (c < s.cost[junction]) {
      s.cost[junction] = c;
      open.push({c, junction});
    }
  }
  while (!open.empty()) {
    const auto [c, at] = open.top();
    open.pop();
    // An improved junction is pushed again rather than updated in place, so an entry dearer than
    // the recorded cost is stale.
    if (c > s.cost[at]) continue;
    for (const Edge& edge : adjacent_[at]) {
      if (isClosed(edge.link)) continue;
      const float through = c + roads_.linkLength(edge.link);
      if (through < s.cost[edge.to]) {
        s.cost[edge.to] = through;
        s.previous[edge.to] = at;
        open.push({through, edge.to});
      }
    }
  }
  return s;
}

std::vector<glm::vec3> RoutePlanner::plan(const glm::vec3& from, const glm::vec3& heading,
                                          const glm::vec3& to) const {
  const RoadPoint start = roads_.nearestRoadPoint(from);
  const RoadPoint goal = roads_.nearestRoadPoint(to);
  if (start.link < 0 || goal.link < 0) return {};

  const Search s = search(start, heading);
  const RoadLink& goalLink = roads_.links[goal.link];
  const float goalLength = roads_.linkLength(goal.link);
  float best = kUnreached;
  int lastJunction = -1;
  for (bool viaTo : {false, true}) {
    const int junction = viaTo ? goalLink.to : goalLink.from;
    // The marker must be skipped before any distance is added to it.
    if (s.cost[junction] == kUnreached) continue;
    const float c = s.cost[junction] + (viaTo ? 1 - goal.along : goal.along) * goalLength;
    if (c < best) {
      best = c;
      lastJunction = junction;
    }
  }
  // Both points on one open link may need no junction at all. From 0.5 to 0.6 of a 100 m link,
  // facing `from`, the direct way costs 10 + 40 = 50, against 50 + 60 = 110 through `from`.
  if (start.link == goal.link && !isClosed(start.link)) {
    const bool towardsTo = goal.along > start.along;
    const float direct = std::abs(goal.along - start.along) * roads_.linkLength(start.link) +
                         (againstHeading(start, heading, towardsTo) ? kTurnAroundCost : 0);
    if (direct <= best) {
      best = direct;
      // With -1 the walk back below collects no junctions.
      lastJunction = -1;
    }
  }
  if (best == kUnreached) return {};

  std::vector<int> junctions;
  // `previous` leads from the goal back to the first junction, where it is -1, hence the reversal
  // afterwards.
  for (int at = lastJunction; at >= 0; at = s.previous[at]) junctions.push_back(at);
  std::reverse(junctions.begin(), junctions.end());

  std::vector<glm::vec3> points;
  appendPoint(points, start.point);
  for (int j : junctions) appendPoint(points, roads_.junctions[j]);
  appendPoint(points, goal.point);
  appendPoint(points, to);
  return points;
}

}  // namespace game
