#pragma once

namespace game {

// The level's surroundings; FogController shows the matching variant.
enum class EnvironmentType { City = 0, Desert = 1, Subway = 2, Beach = 3 };
// Emission: the renderer kind it drives (both are mesh renderers here, see SkinType).
enum class MeshType { skinMesh = 0, Mesh = 1 };

}  // namespace game
