#pragma once

namespace blz {

// Registers the device's enums (Reachability) for scenes and logs; idempotent.
void registerDeviceTypes();

}  // namespace blz
