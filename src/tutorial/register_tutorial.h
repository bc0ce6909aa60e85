#pragma once

namespace game {

// Registers the first-play prompts, the direction arrow and the typed text.
void registerTutorialTypes();

}  // namespace game
