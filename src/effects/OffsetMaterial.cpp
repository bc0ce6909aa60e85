/*
 * Adds kStep to a running offset on each physics step and writes it to the first model part's
 * material; the offset advances even without one.
 */
#include "effects/OffsetMaterial.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelMaterials.h"

namespace game {

void OffsetMaterial::onFirstFrame() {
  const auto parts = blz::modelParts(object());
  if (!parts.empty()) material = blz::Ref<blz::MeshRenderer>(parts.front());
}

void OffsetMaterial::onPhysicsStep() {
  ofset += kStep;
  if (material) material->material.offset = {ofset, 0};
}

}  // namespace game
