#pragma once

namespace game {

// Registers the pointer and walking controls (dragging, drag-to-rotate, putting back, first-
// person walking and its on-screen stick) with the type registry.
void registerControlsTypes();

}  // namespace game
