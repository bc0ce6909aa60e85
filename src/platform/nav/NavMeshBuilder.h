#pragma once

#include <memory>
#include <stdexcept>

#include "platform/nav/NavBuildSettings.h"

namespace blz {

class NavGeometry;
class NavMesh;

struct NavBuildError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Builds a tiled navigation mesh from world geometry with Recast: each tile is voxelised,
// filtered for the agent (height, climb, slope), cleared under blockers, eroded by the agent's
// radius and turned into polygons, the tiles in parallel. Area n becomes polygon flag 1 << n.
class NavMeshBuilder {
 public:
  explicit NavMeshBuilder(const NavBuildSettings& settings) : settings_(settings) {}

  // Null when nothing in `geometry` is walkable; throws NavBuildError when Recast fails.
  std::shared_ptr<const NavMesh> build(const NavGeometry& geometry) const;

 private:
  NavBuildSettings settings_;
};

}  // namespace blz
