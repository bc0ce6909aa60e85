/*
 * Puts one randomly picked texture on the model's first material. With no textures or no materials
 * it returns before drawing a number, leaving the random sequence untouched.
 */
#include "effects/RandomTexture.h"

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/ModelMaterials.h"

namespace game {

void RandomTexture::onFirstFrame() {
  const auto materials = blz::modelMaterials(object());
  if (textures.empty() || materials.empty()) return;
  const int pick = engine().random().intInRange(0, static_cast<int>(textures.size()));
  materials.front()->mainTexture = textures[static_cast<std::size_t>(pick)];
}

}  // namespace game
