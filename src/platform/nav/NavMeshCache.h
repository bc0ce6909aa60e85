#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/nav/NavBuildSettings.h"

namespace blz {

class NavGeometry;
class NavMesh;

// The meshes of the last few distinct levels, keyed by a digest of their geometry and build
// settings, so reloading a level (retry, next, menu and back) does not build its mesh again.
// Meshes are immutable, so the cache is shared by every run of the process.
class NavMeshCache {
 public:
  static constexpr std::size_t kCapacity = 4;

  static NavMeshCache& global();

  // The cached mesh of this geometry, or a new build (null when nothing is walkable).
  std::shared_ptr<const NavMesh> meshFor(const NavGeometry& geometry,
                                         const NavBuildSettings& settings, bool* built = nullptr);
  void clear() { entries_.clear(); }

  static std::uint64_t key(const NavGeometry& geometry, const NavBuildSettings& settings);

 private:
  std::vector<std::pair<std::uint64_t, std::shared_ptr<const NavMesh>>> entries_;  // newest last
};

}  // namespace blz
