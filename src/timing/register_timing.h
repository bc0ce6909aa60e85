#pragma once

namespace game {

// Registers the timed switches and lifetimes with the type registry.
void registerTimingTypes();

}  // namespace game
