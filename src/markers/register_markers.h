#pragma once

namespace game {

// Registers the editor markers with the type registry.
void registerMarkersTypes();

}  // namespace game
