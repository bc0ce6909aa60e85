#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace game {

// Where the truck is along a planned route: the stretch it is on, a point some metres ahead
// to steer at, and the next corner to slow down for. Flat: heights are ignored.
class RouteFollower {
 public:
  struct Corner {
    float distance = 0;     // metres along the route to the corner
    float turnDegrees = 0;  // how sharply the route turns there (0 straight on, 180 back)
    bool isEnd = false;     // the corner is the end of the route: stop there
  };

  // A stretch counts as done once the truck is this close to its end point.
  static constexpr float kReachRadius = 4;

  void setRoute(std::vector<glm::vec3> points);
  const std::vector<glm::vec3>& points() const { return points_; }
  bool empty() const { return points_.size() < 2; }
  // Index of the stretch being driven: from points()[i] to points()[i + 1].
  std::size_t stretch() const { return stretch_; }

  // Moves on to later stretches the truck has reached or passed.
  void update(const glm::vec3& position);
  // The point `distance` metres along the route ahead of the truck's place on its stretch.
  glm::vec3 lookAhead(const glm::vec3& position, float distance) const;
  // The next point where the route turns by more than a few degrees, or its end.
  Corner nextCorner(const glm::vec3& position) const;
  // Metres left along the route from the truck's place on its stretch.
  float remaining(const glm::vec3& position) const;
  // How far the truck is from the route: from the stretch it is on, or the one before or
  // after it.
  float offRoute(const glm::vec3& position) const;

 private:
  // The truck's projection on the current stretch, 0..1 (unclamped above 1 when passed).
  float progressOnStretch(const glm::vec3& position) const;
  float turnAt(std::size_t point) const;

  std::vector<glm::vec3> points_;
  std::size_t stretch_ = 0;
};

}  // namespace game
