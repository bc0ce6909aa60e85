#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

class dtNavMesh;

namespace blz {

// A built navigation mesh: Detour's tiled polygon mesh. It is read-only once built, so several
// queries and crowds (and engines, through the cache) may share it.
class NavMesh {
 public:
  struct Stats {
    int tiles = 0;
    int polygons = 0;
    double buildMilliseconds = 0;
    // Recast lays its polygons up to a cell above the ground; points given out are lowered by
    // this much so objects stand on the ground.
    float heightBias = 0;
  };

  // Takes ownership of `mesh`.
  explicit NavMesh(dtNavMesh* mesh) : mesh_(mesh) {}
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  bool hasDetour() const { return mesh_ != nullptr; }
  const dtNavMesh& detour() const { return *mesh_; }
  // Detour's crowd asks for a mutable mesh but only reads it.
  dtNavMesh& detourForCrowd() const { return *mesh_; }
  dtNavMesh& detourForBuild() { return *mesh_; }

  // Every edge of every polygon, once per polygon side (for drawing the mesh), lowered by the
  // height bias onto the ground.
  std::vector<std::array<glm::vec3, 2>> polygonEdges() const;

  const Stats& stats() const { return stats_; }
  void setStats(const Stats& stats) { stats_ = stats; }

 private:
  dtNavMesh* mesh_;
  Stats stats_;
};

}  // namespace blz
