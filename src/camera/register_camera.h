#pragma once

namespace game {

// Registers the camera and pointer components with the type registry.
void registerCameraTypes();

}  // namespace game
