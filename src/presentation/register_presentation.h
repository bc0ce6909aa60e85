#pragma once

namespace game {

// Registers the presentation components, records and enums with the type registry.
void registerPresentationTypes();

}  // namespace game
