#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>

namespace blz {

NavMesh::~NavMesh() {
  if (mesh_) dtFreeNavMesh(mesh_);
}

}  // namespace blz
