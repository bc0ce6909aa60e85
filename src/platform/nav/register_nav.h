#pragma once

namespace blz {

// Registers the navigation components (NavSurface, NavObstacle, NavAgent, NavMeshSettings) and
// their records for scenes; idempotent.
void registerNavTypes();

}  // namespace blz
