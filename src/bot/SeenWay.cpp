/*
 * Builds the list of points to drive from the truck's position, the painted marks and the
 * destination. It picks the nearest mark, skips it if the truck is level with or beyond it, and
 * copies the rest in order. Nothing is kept between calls, so each result depends on its arguments
 * alone.
 */
#include "bot/SeenWay.h"
#include "bot/Ground.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace game {
namespace {

// Returns 0 for an empty list too, so the caller checks for marks first. On a tie the earlier mark
// wins.
std::size_t nearestMark(const glm::vec3& at, const std::vector<glm::vec3>& marks) {
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (const float d = flatDistance(at, marks[i]); d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  return best;
}

// Whether the truck has gone past the mark in the line's own direction there.
bool passed(const glm::vec3& at, const std::vector<glm::vec3>& marks, std::size_t mark,
            const glm::vec3& destination) {
  const glm::vec3 next = mark + 1 < marks.size() ? marks[mark + 1] : destination;
  const glm::vec3 along = next - marks[mark];
  const glm::vec3 toTruck = at - marks[mark];
  const float length = std::hypot(along.x, along.z);
  // Coinciding points give no direction to measure along.
  if (length <= 0) return true;
  // Signed metres past the mark: at -1.5, just short of it, the mark already counts as passed; at
  // -3 it does not.
  return (toTruck.x * along.x + toTruck.z * along.z) / length > -SeenWay::kPassedMetres;
}

}  // namespace

std::vector<glm::vec3> SeenWay::from(const TruckState& truck, const std::vector<glm::vec3>& marks,
                                     const glm::vec3& destination) {
  std::vector<glm::vec3> way{truck.position};
  if (!marks.empty()) {
    std::size_t first = nearestMark(truck.position, marks);
    // After the last mark this equals the list's size, and the insert below adds nothing.
    if (passed(truck.position, marks, first, destination)) ++first;
    way.insert(way.end(), marks.begin() + static_cast<std::ptrdiff_t>(first), marks.end());
  }
  way.push_back(destination);
  return way;
}

}  // namespace game
