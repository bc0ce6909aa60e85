#pragma once

namespace game {

// Registers the fades, transparency and sliding panels with the type registry.
void registerFadesTypes();

}  // namespace game
