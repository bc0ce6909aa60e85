#pragma once

namespace blz {

// Registers the touch-pad rotation and its scene fields (idempotent).
void registerJoystickTypes();

}  // namespace blz
