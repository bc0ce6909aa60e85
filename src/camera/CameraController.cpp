/*
 * Places a camera object relative to its target and eases it along on each physics step.
 * relativePoint() turns both offsets into world points, from which the step derives a new position
 * and then a rotation. The first frame and re-enabling skip the easing and set the position
 * outright.
 */
#include "camera/CameraController.h"

#include <algorithm>

#include "camera/ViewMath.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace game {

glm::vec3 CameraController::relativePoint(const glm::vec3& offset, bool inTargetAxes) const {
  const blz::SceneObject& t = *target;
  // Forward is the target's -z, so an offset's z counts along where the target looks.
  if (inTargetAxes)
    return t.position() + t.forward() * offset.z + t.up() * offset.y + t.right() * offset.x;
  // The z sign is flipped so that a positive offset still means forward, which is -z in the world.
  return t.position() + glm::vec3(offset.x, offset.y, -offset.z);
}

void CameraController::onFirstFrame() {
  Static = blz::Ref<CameraController>(this);
  _camera = blz::Ref<blz::Camera>(object().component<blz::Camera>());
  object().setPosition(relativePoint(followPosition, true));
}

void CameraController::onEnable() {
  if (!started() || !target) return;
  object().setPosition(relativePoint(followPosition, useRotation));
  object().lookAt(relativePoint(lookAtOffset, useRotation));
}

void CameraController::onPhysicsStep() {
  goalPos = relativePoint(followPosition, useRotation);
  finalLookPos = relativePoint(lookAtOffset, useRotation);
  // At speed 5 and a 0.02 s step, a tenth of the gap is closed. The clamp stops a long step from
  // overshooting.
  const float step = std::clamp(followSpeed * time().delta(), 0.0f, 1.0f);
  const glm::vec3 position = glm::mix(object().position(), goalPos, step);
  object().setPosition(position);
  if (tiltWithSlopes) {
    goalRot = lookRotation(finalLookPos - position, target->up());
    // A fixed share per step, independent of the step's length: speed 5 gives a quarter of the
    // remaining turn.
    const float fraction = std::clamp(followSpeed * 0.05f, 0.0f, 1.0f);
    object().setRotation(glm::slerp(object().rotation(), goalRot, fraction));
  } else {
    object().lookAt(finalLookPos);
  }
}

void CameraController::SetMiningPosition() {
  object().setPosition(relativePoint(followPosition, true));
  // The identity rotation, whatever way the target faces.
  object().setRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace game
