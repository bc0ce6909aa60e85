#pragma once

namespace game {

// Registers the front-end components (splash, consent, music object, main menu, level
// selection) with the reflection registry.
void registerFrontendTypes();

}  // namespace game
