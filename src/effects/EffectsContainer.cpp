/*
 * Publishes itself as the shared instance on its first frame, replacing an earlier one, and copies
 * the drop effect's template on request.
 */
#include "effects/EffectsContainer.h"

#include "platform/core/Engine.h"

namespace game {

void EffectsContainer::onFirstFrame() {
  instance = blz::Ref<EffectsContainer>(this);
}

void EffectsContainer::DroppedFx(const glm::vec3& position, const glm::quat& rotation) {
  if (const blz::Template* effect = DropedEffect.get())
    engine().copyTemplate(*effect, position, rotation);
}

}  // namespace game
