#pragma once

namespace game {

// Registers the phone's safe area and the banner clearance with the type registry.
void registerSafeAreaTypes();

}  // namespace game
