#pragma once

namespace blz {

// Registers the physics components and their scene fields (idempotent).
void registerPhysicsTypes();

}  // namespace blz
