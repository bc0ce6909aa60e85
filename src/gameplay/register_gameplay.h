#pragma once

// Registers the gameplay controller, the rating popup and their enums and records with the
// reflection registry (and the analytics and ad types they use). Idempotent.
namespace game {

void registerGameplayTypes();

}  // namespace game
