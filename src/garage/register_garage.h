#pragma once

namespace game {

// Registers the garage's components (vehicle selection, item store) and the truck record.
void registerGarageTypes();

}  // namespace game
