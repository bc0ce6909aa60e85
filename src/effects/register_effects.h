#pragma once

namespace game {

// Registers the level's environment and the material and prop effects with the type registry.
void registerEffectsTypes();

}  // namespace game
