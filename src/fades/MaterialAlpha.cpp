/*
 * Sets the first part's colour to white with an alpha of half the game clock's seconds, leaving a
 * model without parts alone.
 */
#include "fades/MaterialAlpha.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelMaterials.h"

namespace game {

void MaterialAlpha::onFirstFrame() {
  const auto parts = blz::modelParts(object());
  if (!parts.empty()) enemyAlpha = blz::Ref<blz::MeshRenderer>(parts.front());
}

void MaterialAlpha::onFrame() {
  // At 1 s the alpha is 0.5.
  fadetime = 0.5f * static_cast<float>(time().gameClock());
  if (enemyAlpha) enemyAlpha->material.color = blz::Color(1, 1, 1, fadetime);
}

}  // namespace game
