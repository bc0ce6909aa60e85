/*
 * Rotates the offset from target to object about the world's vertical, which preserves its length
 * and height, and then aims the view. Without a target it stays put.
 */
#include "camera/RG_RotateAround.h"

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

void RG_RotateAround::onLateFrame() {
  if (!target) return;
  const glm::vec3 centre = target->position();
  const glm::quat turn = glm::angleAxis(glm::radians(speed * time().delta()), blz::kWorldUp);
  object().setPosition(centre + turn * (object().position() - centre));
  object().lookAt(centre + blz::kWorldUp * lookHeight);
}

}  // namespace game
