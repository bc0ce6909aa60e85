/*
 * Keeps recently used meshes in a short list ordered by use. A lookup digests geometry and
 * settings, and either moves the match to the end or builds a new mesh there. If the build throws,
 * the list stays as it was.
 */
#include "platform/nav/NavMeshCache.h"

#include <algorithm>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"

namespace blz {

NavMeshCache& NavMeshCache::global() {
  static NavMeshCache cache;
  return cache;
}

std::uint64_t NavMeshCache::key(const NavGeometry& geometry, const NavBuildSettings& settings) {
  NavBuildSettings shape = settings;
  shape.threads = 0;  // how many workers built it does not change the mesh
  std::uint64_t h = geometry.hash();
  const auto* bytes = reinterpret_cast<const unsigned char*>(&shape);
  for (std::size_t i = 0; i < sizeof shape; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}

std::shared_ptr<const NavMesh> NavMeshCache::meshFor(const NavGeometry& geometry,
                                                     const NavBuildSettings& settings,
                                                     bool* built) {
  const std::uint64_t k = key(geometry, settings);
  auto it = std::find_if(entries_.begin(), entries_.end(), [k](auto& e) { return e.first == k; });
  const bool found = it != entries_.end();
  std::shared_ptr<const NavMesh> mesh;
  if (found) {
    mesh = it->second;
    entries_.erase(it);
  } else {
    mesh = NavMeshBuilder(settings).build(geometry);
  }
  if (built) *built = !found;
  // A null mesh is stored too, so a level without walkable ground is not built again.
  entries_.emplace_back(k, mesh);
  // A fifth entry pushes out the one unused for longest; whoever still holds that mesh keeps it
  // alive.
  if (entries_.size() > kCapacity) entries_.erase(entries_.begin());
  return mesh;
}

}  // namespace blz
