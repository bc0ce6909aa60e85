/*
 * Keeps the truck's place on a list of route points and measures from there: the point to steer
 * at, the next corner, the way left and the distance off the line. `stretch_` is the index of the
 * point the current stretch starts from. setRoute starts it at zero and update moves it on, never
 * back, so update has to run with the new position before the queries are asked. Distances are
 * flat, without height.
 */
#include "bot/RouteFollower.h"
#include "bot/Ground.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace game {
namespace {

// Turns gentler than this are not corners worth slowing for.
constexpr float kCornerDegrees = 10;

}  // namespace

void RouteFollower::setRoute(std::vector<glm::vec3> points) {
  points_ = std::move(points);
  // An index from the old route could lie beyond the end of a shorter new one.
  stretch_ = 0;
}

// The share of the stretch covered, held at 0 before its start but left free above 1, so that
// update can tell when its end has been passed: 25 m along a 20 m stretch gives 1.25. A stretch
// without length counts as done, so update moves past it.
float RouteFollower::progressOnStretch(const glm::vec3& position) const {
  const glm::vec2 a = flat(points_[stretch_]);
  const glm::vec2 ab = flat(points_[stretch_ + 1]) - a;
  const float lengthSquared = glm::dot(ab, ab);
  if (lengthSquared <= 0) return 1;
  return std::max(0.0f, glm::dot(flat(position) - a, ab) / lengthSquared);
}

void RouteFollower::update(const glm::vec3& position) {
  if (empty()) return;
  // The last stretch is kept: the truck stops at its end instead of moving on.
  while (stretch_ + 2 < points_.size()) {
    // A corner counts as taken when the truck comes close to it or, having swung wide, is already
    // level with it or beyond; without the second test a missed point would hold the route up.
    // Short stretches can be passed several at a time.
    const bool reached = glm::length(flat(points_[stretch_ + 1]) - flat(position)) < kReachRadius;
    if (!reached && progressOnStretch(position) < 1) break;
    ++stretch_;
  }
}

// Measures `distance` along the line from the truck's foot on it, not from the truck. With 5 m
// left on this stretch and 12 asked for, the target lies 7 m into the next one; past the end it is
// the last point.
glm::vec3 RouteFollower::lookAhead(const glm::vec3& position, float distance) const {
  if (empty()) return points_.empty() ? position : points_.front();
  const float t = std::min(progressOnStretch(position), 1.0f);
  glm::vec3 at = points_[stretch_] + (points_[stretch_ + 1] - points_[stretch_]) * t;
  for (std::size_t next = stretch_ + 1; next < points_.size(); ++next) {
    const glm::vec3 step = points_[next] - at;
    const float length = glm::length(flat(step));
    if (length >= distance) return at + step * (distance / length);
    distance -= length;
    at = points_[next];
  }
  return points_.back();
}

// The angle between the way in and the way out: 0 is straight on, 90 a square turn. The point
// needs a neighbour on both sides, so it can be neither the first nor the last.
float RouteFollower::turnAt(std::size_t point) const {
  const glm::vec2 in = flat(points_[point]) - flat(points_[point - 1]);
  const glm::vec2 out = flat(points_[point + 1]) - flat(points_[point]);
  const float lengths = glm::length(in) * glm::length(out);
  if (lengths <= 0) return 0;
  // Rounding can push the quotient just beyond 1, where acos gives no number.
  const float cosine = std::clamp(glm::dot(in, out) / lengths, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

// Gentle bends are driven through and their length added: 30 m to a 5 degree bend, then 40 m to a
// square turn, gives 70 m and 90 degrees. If no corner is left, the distance is that to the
// route's end and the flag is true.
RouteFollower::Corner RouteFollower::nextCorner(const glm::vec3& position) const {
  if (empty()) return {0, 0, true};
  float distance = glm::length(flat(points_[stretch_ + 1]) - flat(position));
  for (std::size_t point = stretch_ + 1; point + 1 < points_.size(); ++point) {
    const float turn = turnAt(point);
    if (turn > kCornerDegrees) return {distance, turn, false};
    distance += glm::length(flat(points_[point + 1]) - flat(points_[point]));
  }
  return {distance, 0, true};
}

float RouteFollower::remaining(const glm::vec3& position) const {
  if (empty()) return 0;
  float distance = glm::length(flat(points_[stretch_ + 1]) - flat(position));
  for (std::size_t point = stretch_ + 1; point + 1 < points_.size(); ++point)
    distance += glm::length(flat(points_[point + 1]) - flat(points_[point]));
  return distance;
}

float RouteFollower::offRoute(const glm::vec3& position) const {
  if (empty()) return 0;
  // Unlike progressOnStretch this clamps at both ends, so beyond a stretch the distance is to its
  // end point and not to the line drawn on.
  const auto toStretch = [&](std::size_t i) {
    const glm::vec2 a = flat(points_[i]);
    const glm::vec2 ab = flat(points_[i + 1]) - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0
                        ? std::clamp(glm::dot(flat(position) - a, ab) / lengthSquared, 0.0f, 1.0f)
                        : 0.0f;
    return glm::length(flat(position) - (a + ab * t));
  };
  // Round a corner the truck is between the stretch before it, the one it is on and the next.
  float distance = toStretch(stretch_);
  if (stretch_ > 0) distance = std::min(distance, toStretch(stretch_ - 1));
  if (stretch_ + 2 < points_.size()) distance = std::min(distance, toStretch(stretch_ + 1));
  return distance;
}

}  // namespace game
