/*
 * Holds the crane's x coordinates as plain floats, limits them each frame and writes them to the
 * magnet and rail as local positions.
 */
#include "missions/CeilingCraneController.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace game {

void CeilingCraneController::onFirstFrame() {
  instance = this;
  if (!Magent) return;
  // The magnet's starting place is read from its rotation's axis part, as the crane's rig
  // has always stored it.
  const glm::quat r = Magent->localRotation();
  setMagnetCoordinates({r.x, r.y, r.z});
  Magent->setPosition(YMotion);
}

// Sets the floats as well as YMotion, because onFrame rebuilds YMotion from the floats and would
// overwrite a change made to it alone.
void CeilingCraneController::setMagnetCoordinates(const glm::vec3& xyz) {
  xOfMagent = xyz.x;
  yOfMagent = xyz.y;
  zOfMagent = xyz.z;
  YMotion = xyz;
}

void CeilingCraneController::onFrame() {
  xOfMagent = ClampAngle(xOfMagent, xMinLimit_Magent, xMaxLimit_Magent);
  YMotion = {xOfMagent, yOfMagent, zOfMagent};
  if (Magent) Magent->setLocalPosition(YMotion);
  xOfSlidingRail = ClampAngle(xOfSlidingRail, xMinLimit_SlidingRail, xMaxLimit_SlidingRail);
  XMotion = {xOfSlidingRail, yOfSlidingRail, zOfSlidingRail};
  if (SlidingRail) SlidingRail->setLocalPosition(XMotion);
}

// With limits -20 and 80, 370 wraps to 10 and stays, while -400 wraps to -40 and becomes -20. min
// must not exceed max.
float CeilingCraneController::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

}  // namespace game
