/*
 * Answers point and route questions on one shared mesh through a Detour query. nearestPoint() and
 * findPath() snap their points to polygons with place(), using a filter made from the area mask
 * and the current costs. Mesh heights lie above the ground by the mesh's bias: place() returns
 * them as they are, while the other two take the bias off their results. Searches use node storage
 * inside the Detour query, so one object must not search on two threads at once.
 */
#include "platform/nav/NavQuery.h"

#include <array>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/nav/NavMesh.h"

namespace blz {
namespace {

constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxCorridor = 2048;
constexpr int kMaxCorners = 512;
constexpr glm::vec3 kPathEndExtents{2, 4, 2};

}  // namespace

NavQuery::NavQuery(std::shared_ptr<const NavMesh> mesh)
    : mesh_(std::move(mesh)), query_(dtAllocNavMeshQuery()) {
  costs_.fill(1.0f);
  bias_ = mesh_->stats().heightBias;
  if (!query_ || dtStatusFailed(query_->init(&mesh_->detour(), kMaxSearchNodes)))
    throw std::bad_alloc();
}

NavQuery::~NavQuery() {
  dtFreeNavMeshQuery(query_);
}

// Mask 5 lets areas 0 and 2 through, and -1 lets all 16 through. The costs are copied, so a filter
// made earlier does not see a later setAreaCost().
dtQueryFilter NavQuery::filter(int areaMask) const {
  dtQueryFilter f;
  f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  f.setExcludeFlags(0);
  for (int a = 0; a < kNavAreaCount; ++a) f.setAreaCost(a, costs_[a]);
  return f;
}

void NavQuery::setAreaCost(int area, float cost) {
  if (area >= 0 && area < kNavAreaCount) costs_[area] = cost;
}

float NavQuery::areaCost(int area) const {
  return area >= 0 && area < kNavAreaCount ? costs_[area] : 1.0f;
}

std::optional<NavQuery::Placement> NavQuery::place(const glm::vec3& point,
                                                   const glm::vec3& halfExtents,
                                                   int areaMask) const {
  const dtQueryFilter f = filter(areaMask);
  Placement p;
  if (dtStatusFailed(
          query_->findNearestPoly(&point.x, &halfExtents.x, &f, &p.polygon, &p.point.x)) ||
      !p.polygon)
    return std::nullopt;
  return p;
}

std::optional<glm::vec3> NavQuery::nearestPoint(const glm::vec3& point, float radius,
                                                int areaMask) const {
  // Written this way round to turn away NaN as well as negative radii.
  if (!(radius >= 0)) return std::nullopt;
  auto p = place(point, glm::vec3(radius), areaMask);
  if (!p) return std::nullopt;
  const glm::vec3 ground = p->point - glm::vec3(0, bias_, 0);
  // The search box reaches further than the radius at its corners, about 1.73 m for a radius of 1,
  // so the distance is checked as well.
  if (glm::distance(ground, point) > radius) return std::nullopt;
  return ground;
}

std::optional<NavPath> NavQuery::findPath(const glm::vec3& from, const glm::vec3& to,
                                          int areaMask) const {
  const auto start = place(from, kPathEndExtents, areaMask);
  const auto end = place(to, kPathEndExtents, areaMask);
  if (!start || !end) return std::nullopt;
  const dtQueryFilter f = filter(areaMask);
  // On the stack (22 KB): asked for every frame by walking agents, so no heap.
  std::array<dtPolyRef, kMaxCorridor> corridor;
  int count = 0;
  const dtStatus status =
      query_->findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &f,
                       corridor.data(), &count, kMaxCorridor);
  if (dtStatusFailed(status) || count == 0) return std::nullopt;
  NavPath path;
  // Detour still succeeds when the end cannot be reached, giving a corridor towards it that stops
  // early; the route then ends at the last polygon's closest point to `to`.
  path.complete = corridor[count - 1] == end->polygon;
  glm::vec3 last = end->point;
  if (!path.complete) query_->closestPointOnPoly(corridor[count - 1], &to.x, &last.x, nullptr);
  std::array<float, kMaxCorners * 3> corners;
  int cornerCount = 0;
  query_->findStraightPath(&start->point.x, &last.x, corridor.data(), count, corners.data(),
                           nullptr, nullptr, &cornerCount, kMaxCorners);
  for (int i = 0; i < cornerCount; ++i)
    path.corners.push_back(glm::make_vec3(&corners[i * 3]) - glm::vec3(0, bias_, 0));
  return path;
}

// Straightens the corridor into corners and adds up the distances between them, starting at
// `from`. An empty corridor gives 0. The bias is left in, as only the length is returned.
float NavQuery::corridorLength(const glm::vec3& from, const glm::vec3& to,
                               const dtPolyRef* corridor, int count) const {
  if (count <= 0) return 0;
  std::array<float, kMaxCorners * 3> corners;
  int cornerCount = 0;
  query_->findStraightPath(&from.x, &to.x, corridor, count, corners.data(), nullptr, nullptr,
                           &cornerCount, kMaxCorners);
  float length = 0;
  glm::vec3 previous = from;
  for (int i = 0; i < cornerCount; ++i) {
    const glm::vec3 corner = glm::make_vec3(&corners[i * 3]);
    length += glm::distance(previous, corner);
    previous = corner;
  }
  // A route with more corners than we keep still reaches its end.
  if (cornerCount == kMaxCorners) length += glm::distance(previous, to);
  return length;
}

}  // namespace blz
