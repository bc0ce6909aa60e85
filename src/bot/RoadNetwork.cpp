/*
 * Answers graph and distance questions over the junctions and links, measuring lengths on the
 * ground and leaving height out. A route starts by snapping both ends to their nearest junctions
 * and then searches the links between them. The data comes from the scene, so link indices are
 * checked before they are used to look up a junction.
 */
#include "bot/RoadNetwork.h"
#include "bot/Ground.h"

#include <algorithm>
#include <limits>
#include <queue>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace game {
// Links can be driven both ways, so either end leads to the other. Indices are passed on
// unchecked, which is why route tests them, and two links between the same pair list the neighbour
// twice.
std::vector<int> RoadNetwork::neighbours(int junction) const {
  std::vector<int> out;
  for (const RoadLink& link : links) {
    if (link.from == junction) out.push_back(link.to);
    if (link.to == junction) out.push_back(link.from);
  }
  return out;
}

int RoadNetwork::nearestJunction(const glm::vec3& point) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(junctions.size()); ++i) {
    const float d = flatDistance(junctions[i], point);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// With links 0-1 of 100 m, 1-2 of 50 m and 0-2 of 200 m, junction 2 is first reached at 200, then
// bettered to 150 through 1, and the route from 0 is 0, 1, 2.
std::vector<int> RoadNetwork::route(const glm::vec3& from, const glm::vec3& to) const {
  const int start = nearestJunction(from);
  const int goal = nearestJunction(to);
  if (start < 0 || goal < 0) return {};
  const int n = static_cast<int>(junctions.size());
  std::vector<float> cost(n, std::numeric_limits<float>::max());
  std::vector<int> previous(n, -1);
  using Entry = std::pair<float, int>;
  // Ordered by `greater`, so the cheapest entry is on top instead of the dearest.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[start] = 0;
  open.push({0, start});
  while (!open.empty()) {
    auto [c, at] = open.top();
    open.pop();
    // A junction is pushed again when a cheaper way is found, and its older entries stay in the
    // queue; they are recognised by their higher cost and dropped.
    if (c > cost[at]) continue;
    // Lengths are never negative, so the goal's cost is final once it comes off the queue.
    if (at == goal) break;
    for (int next : neighbours(at)) {
      if (next < 0 || next >= n) continue;
      const float through = c + flatDistance(junctions[at], junctions[next]);
      if (through < cost[next]) {
        cost[next] = through;
        previous[next] = at;
        open.push({through, next});
      }
    }
  }
  // Only the start may lack a predecessor. When both ends snap to the same junction the route is
  // that single junction, not an empty one.
  if (start != goal && previous[goal] < 0) return {};
  std::vector<int> path;
  for (int at = goal; at >= 0; at = previous[at]) path.push_back(at);
  std::reverse(path.begin(), path.end());
  return path;
}

RoadPoint RoadNetwork::nearestRoadPoint(const glm::vec3& point) const {
  RoadPoint best;
  best.offRoad = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(links.size()); ++i) {
    if (!validLink(i)) continue;
    const glm::vec3& a = junctions[links[i].from];
    const glm::vec3& b = junctions[links[i].to];
    const glm::vec2 ab(b.x - a.x, b.z - a.z);
    const float lengthSquared = glm::dot(ab, ab);
    // Projects the point onto the link and clamps to its ends: for a link from (0,0) to (10,0) and
    // a point at (4,3), 40 / 100 gives 0.4 along and 3 m off the road. A link without length
    // counts as its `from` junction.
    const float along =
        lengthSquared > 0
            ? std::clamp(glm::dot(glm::vec2(point.x - a.x, point.z - a.z), ab) / lengthSquared,
                         0.0f, 1.0f)
            : 0.0f;
    const glm::vec3 onLine = a + (b - a) * along;
    const float d = flatDistance(onLine, point);
    if (d < best.offRoad) best = {i, along, onLine, d};
  }
  // With no valid link the distance would stay at the largest float, so it is reset; callers must
  // test `link`, as 0 here does not mean on the road.
  if (best.link < 0) best.offRoad = 0;
  return best;
}

float RoadNetwork::linkLength(int link) const {
  if (!validLink(link)) return 0;
  return flatDistance(junctions[links[link].from], junctions[links[link].to]);
}

// The link's own index is tested before the link is read, then both its ends.
bool RoadNetwork::validLink(int link) const {
  if (link < 0 || link >= static_cast<int>(links.size())) return false;
  const int n = static_cast<int>(junctions.size());
  const RoadLink& l = links[link];
  return l.from >= 0 && l.from < n && l.to >= 0 && l.to < n;
}

}  // namespace game
