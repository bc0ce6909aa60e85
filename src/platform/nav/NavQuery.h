#pragma once

#include <array>
#include <memory>
#include <optional>

#include <DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

#include "platform/nav/NavAreas.h"
#include "platform/nav/NavPath.h"

namespace blz {

class NavMesh;

// Questions asked of one navigation mesh: nearest points, routes and their lengths, with an
// area mask and per-area costs. Main thread only (Detour's search keeps scratch state).
class NavQuery {
 public:
  struct Placement {
    dtPolyRef polygon = 0;
    glm::vec3 point{0};
  };

  explicit NavQuery(std::shared_ptr<const NavMesh> mesh);
  ~NavQuery();
  NavQuery(const NavQuery&) = delete;
  NavQuery& operator=(const NavQuery&) = delete;

  // The nearest point of the mesh within `radius` metres of `point` on an area in the mask.
  std::optional<glm::vec3> nearestPoint(const glm::vec3& point, float radius, int areaMask) const;
  // The nearest polygon inside the box of `halfExtents` about `point`, at the mesh's own height
  // (see NavMesh::Stats::heightBias).
  std::optional<Placement> place(const glm::vec3& point, const glm::vec3& halfExtents,
                                 int areaMask) const;
  // The route between two points near the mesh (within 2 m across, 4 m up or down); none when
  // either end is off the mesh.
  std::optional<NavPath> findPath(const glm::vec3& from, const glm::vec3& to, int areaMask) const;
  // The length of the taut route from `from` to `to` through a corridor of polygons.
  float corridorLength(const glm::vec3& from, const glm::vec3& to, const dtPolyRef* corridor,
                       int count) const;

  // The cost of a metre on `area` (1 by default); routes prefer cheap areas.
  void setAreaCost(int area, float cost);
  float areaCost(int area) const;
  dtQueryFilter filter(int areaMask) const;

  const NavMesh& mesh() const { return *mesh_; }
  float heightBias() const { return bias_; }
  const dtNavMeshQuery& detour() const { return *query_; }

 private:
  std::shared_ptr<const NavMesh> mesh_;
  dtNavMeshQuery* query_;
  std::array<float, kNavAreaCount> costs_;
  float bias_ = 0;
};

}  // namespace blz
