#pragma once

namespace blz {

// Registers the UI components, their fields and enums with the type registry, so scene files
// can declare canvases, layouts, images, texts, buttons, toggles, sliders and canvas groups.
// Idempotent. UiSystem::install calls it.
void registerUiTypes();

}  // namespace blz
