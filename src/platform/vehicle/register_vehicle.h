#pragma once

namespace blz {

// Registers the vehicle components and their scene fields (idempotent).
void registerVehicleTypes();

}  // namespace blz
