#pragma once

namespace game {

// Registers the game's analytics vocabulary (its scenes, game events and ad events) and the
// button-bound event reporter with the reflection registry.
void registerReportingTypes();

}  // namespace game
