/*
 * Eases heading and height separately, then rebuilds the position from them, so the horizontal
 * distance to the target stays fixed. The current heading is read back from the object's own
 * rotation, which lookAt set last frame.
 */
#include "camera/SmoothFollowCamera.h"

#include "camera/ViewMath.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

void SmoothFollowCamera::onFrame() {
  if (!target) return;
  const float dt = time().delta();
  const glm::vec3 goal = target->position();
  const float heading = lerpAngle(headingOf(object().rotation()), headingOf(target->rotation()),
                                  rotationDamping * dt);
  const float wantedHeight = goal.y + height;
  const float currentHeight =
      glm::mix(object().position().y, wantedHeight, glm::clamp(heightDamping * dt, 0.0f, 1.0f));
  // Points the way the view faces, despite its name; subtracting it from the goal puts the camera
  // behind.
  const glm::vec3 behind = blz::quatFromEuler({0, heading, 0}) * blz::kForward * distance;
  glm::vec3 position = goal - behind;
  position.y = currentHeight;
  object().setPosition(position);
  object().lookAt(goal);
}

}  // namespace game
