#pragma once

namespace game {

// Registers the game's sound components and the sound cues with the reflection registry.
void registerGameAudioTypes();

}  // namespace game
