#pragma once

namespace game {

// SetAlpha: which way the fade goes.
enum class FadeType { FadeIn = 0, FadeOut = 1 };
// SetAlpha: which renderers of the model it drives. The engine draws every model, animated or
// not, with mesh renderers, so both kinds collect those of the model's parts.
enum class SkinType { MeshRenderer = 0, SkinMeshRenderer = 1 };
enum class ExtraMeshes { NotUseable = 0, HaveExtraMeshes = 1 };

// Timed switches: what to do with the target when the delay is over.
enum class Status { Active = 0, DeActive = 1 };
enum class ActiveStatus { Active = 0, DeActive = 1 };
enum class ObjActiveStatus { Active = 0, DeActive = 1 };

// The level's surroundings; FogController shows the matching variant.
enum class EnvironmentType { City = 0, Desert = 1, Subway = 2, Beach = 3 };
// Emission: the renderer kind it drives (both are mesh renderers here, see SkinType).
enum class MeshType { skinMesh = 0, Mesh = 1 };

}  // namespace game
