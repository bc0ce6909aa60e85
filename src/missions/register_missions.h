#pragma once

namespace game {

// Registers the mission, firefighting and hazard components with the type registry.
void registerMissionsTypes();

}  // namespace game
