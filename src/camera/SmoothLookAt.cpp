/*
 * Each frame slerps the object's rotation part of the way towards its target.
 */
#include "camera/SmoothLookAt.h"

#include <algorithm>

#include "camera/ViewMath.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

void SmoothLookAt::onFrame() {
  if (!target) return;
  const glm::quat wanted = lookRotation(target->position() - object().position(), blz::kWorldUp);
  // At rate 10 a 0.02 s frame covers 0.2 of the way; the clamp stops long frames overshooting.
  const float t = std::clamp(time().delta() * turnRate, 0.0f, 1.0f);
  object().setRotation(glm::slerp(object().rotation(), wanted, t));
}

}  // namespace game
