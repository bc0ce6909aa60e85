/*
 * Draws one material and gives that same one to every garment, so the parts of a body match; an
 * empty material list changes nothing.
 */
#include "enemies/EnemyCloth.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void EnemyCloth::onFirstFrame() {
  if (clothMaterials.empty()) return;
  const int pick = engine().random().intInRange(0, static_cast<int>(clothMaterials.size()));
  const blz::Material& cloth = clothMaterials[static_cast<std::size_t>(pick)];
  if (Garments.empty()) {
    if (auto* own = object().component<blz::MeshRenderer>()) own->material = cloth;
    return;
  }
  // A missing garment is skipped and the rest are still dressed.
  for (auto& garment : Garments)
    if (garment) garment->material = cloth;
}

}  // namespace game
