/*
 * Frees the Detour mesh and reads its polygons back as line segments for drawing.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>

namespace blz {

NavMesh::~NavMesh() {
  if (mesh_) dtFreeNavMesh(mesh_);
}

std::vector<std::array<glm::vec3, 2>> NavMesh::polygonEdges() const {
  std::vector<std::array<glm::vec3, 2>> edges;
  if (!mesh_) return edges;
  const dtNavMesh& mesh = *mesh_;
  const auto vertex = [this](const dtMeshTile& tile, unsigned short index) {
    const float* v = &tile.verts[index * 3];
    return glm::vec3(v[0], v[1] - stats_.heightBias, v[2]);
  };
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    // Detour keeps a fixed array of tile slots, and an unused one has no header.
    if (!tile || !tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      if (poly.getType() != DT_POLYTYPE_GROUND) continue;
      // The modulo closes the outline: with five vertices, the last edge runs from 4 back to 0.
      for (int i = 0; i < poly.vertCount; ++i)
        edges.push_back(
            {vertex(*tile, poly.verts[i]), vertex(*tile, poly.verts[(i + 1) % poly.vertCount])});
    }
  }
  return edges;
}

}  // namespace blz
