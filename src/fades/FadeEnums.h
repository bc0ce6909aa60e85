#pragma once

namespace game {

// SetAlpha: which way the fade goes.
enum class FadeType { FadeIn = 0, FadeOut = 1 };
// SetAlpha: which renderers of the model it drives. The engine draws every model, animated or
// not, with mesh renderers, so both kinds collect those of the model's parts.
enum class SkinType { MeshRenderer = 0, SkinMeshRenderer = 1 };
enum class ExtraMeshes { NotUseable = 0, HaveExtraMeshes = 1 };

}  // namespace game
