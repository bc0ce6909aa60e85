#pragma once

namespace game {

// Registers the hit-point and enemy components with the type registry.
void registerEnemiesTypes();

}  // namespace game
