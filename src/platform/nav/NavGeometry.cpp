/*
 * Collects the input of a navigation mesh build as flat arrays of vertices, triangle indices and
 * areas, plus blocker volumes reduced to a convex outline and two heights. Boxes break down into
 * triangles, and each added vertex widens the bounds. Blockers go through a hull step, and shapes
 * without area or height are dropped. The digest runs over the same arrays, so it depends on the
 * order in which things were added.
 */
#include "platform/nav/NavGeometry.h"

#include <algorithm>
#include <cstring>

#include <glm/common.hpp>

namespace blz {
namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void mix(std::uint64_t& h, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * kFnvPrime;
}

template <class T>
void mixVector(std::uint64_t& h, const std::vector<T>& values) {
  // The count goes in before the values, so moving a value from the end of one vector to the start
  // of the next changes the bytes that are hashed.
  const std::size_t count = values.size();
  mix(h, &count, sizeof count);
  if (count) mix(h, values.data(), count * sizeof(T));
}

float cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull in the xz plane (Andrew's monotone chain), counter-clockwise seen from above.
std::vector<glm::vec2> outlineFromAbove(const std::vector<glm::vec3>& corners) {
  std::vector<glm::vec2> points;
  for (const auto& c : corners) points.emplace_back(c.x, c.z);
  std::sort(points.begin(), points.end(), [](const glm::vec2& a, const glm::vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  if (points.size() < 3) return points;
  std::vector<glm::vec2> hull(points.size() * 2);
  std::size_t k = 0;
  // Popping on zero as well as on a right turn removes duplicates and points on a straight edge: a
  // box's eight corners fall on four doubled points and leave four.
  for (const auto& p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The way back starts at the second last point, and `lower` keeps it from popping the end of the
  // first chain. It ends on the starting point again, which the resize drops.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

}  // namespace

void NavGeometry::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              int area) {
  triangles_.push_back(addVertex(a));
  triangles_.push_back(addVertex(b));
  triangles_.push_back(addVertex(c));
  areas_.push_back(area);
}

void NavGeometry::addBox(const std::array<glm::vec3, 8>& v, int area) {
  // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2.
  static constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (const auto& f : kFaces) {
    // Each face is split along its first diagonal and winds outwards, so on an upright box only
    // the top can pass the slope test.
    addTriangle(v[f[0]], v[f[1]], v[f[2]], area);
    addTriangle(v[f[0]], v[f[2]], v[f[3]], area);
  }
}

void NavGeometry::addBlocker(const std::vector<glm::vec3>& corners) {
  if (corners.empty()) return;
  float bottom = corners.front().y, top = bottom;
  for (const auto& c : corners) {
    bottom = std::min(bottom, c.y);
    top = std::max(top, c.y);
    grow(c);
  }
  addBlocker(corners, bottom, top);
}

void NavGeometry::addBlocker(const std::vector<glm::vec3>& corners, float bottom, float top,
                             bool walkableTop) {
  NavBlocker blocker{outlineFromAbove(corners), bottom, top, walkableTop};
  // Corners on one line give a two-point hull, so they are dropped here like flat volumes.
  if (blocker.outline.size() >= 3 && top > bottom) blockers_.push_back(std::move(blocker));
}

std::array<glm::vec3, 8> NavGeometry::boxCorners(const glm::vec3& center, const glm::vec3& half) {
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                    i & 4 ? half.z : -half.z);
  return corners;
}

std::uint64_t NavGeometry::hash() const {
  std::uint64_t h = kFnvOffset;
  mixVector(h, vertices_);
  mixVector(h, triangles_);
  mixVector(h, areas_);
  for (const auto& b : blockers_) {
    mixVector(h, b.outline);
    mix(h, &b.bottom, sizeof b.bottom);
    mix(h, &b.top, sizeof b.top);
    mix(h, &b.walkableTop, sizeof b.walkableTop);
  }
  return h;
}

int NavGeometry::addVertex(const glm::vec3& v) {
  grow(v);
  vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  // Three floats make a vertex: with nine stored, the new one has index 2. Equal positions are not
  // merged.
  return static_cast<int>(vertices_.size() / 3 - 1);
}

void NavGeometry::grow(const glm::vec3& v) {
  min_ = hasBounds_ ? glm::min(min_, v) : v;
  max_ = hasBounds_ ? glm::max(max_, v) : v;
  hasBounds_ = true;
}

}  // namespace blz
