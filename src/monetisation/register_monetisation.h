#pragma once

// Registers the advertising and analytics components and enums with the reflection registry.
namespace game {

void registerMonetisationTypes();

}  // namespace game
