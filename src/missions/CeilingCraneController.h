#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
}

namespace game {

// The dump yard's ceiling crane: keeps its sliding rail and its magnet within their limits
// along x, frame after frame.
class CeilingCraneController : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<CeilingCraneController>> instance;

  blz::Ref<blz::SceneObject> SlidingRail;
  blz::Ref<blz::SceneObject> Magent;
  float ySpeed = 120, ySpeedMAgnet = 120;
  float xMinLimit_SlidingRail = -2, xMaxLimit_SlidingRail = 2;
  float xMinLimit_Magent = -20, xMaxLimit_Magent = 80;
  float rotationSpeed = 0;
  glm::vec3 XMotion{0};
  glm::vec3 YMotion{0};
  blz::Ref<blz::SceneObject> DropPoint;

  void onFirstFrame() override;
  void onFrame() override;

  // Wraps once by a full turn either way, then clamps to [min, max].
  static float ClampAngle(float angle, float min, float max);

  // The magnet's stored coordinates (set from code in tests and scenes).
  void setMagnetCoordinates(const glm::vec3& xyz);

 private:
  float xOfMagent = 0, yOfMagent = 0, zOfMagent = 0;
  float xOfSlidingRail = 0, yOfSlidingRail = 0, zOfSlidingRail = 0;
};

}  // namespace game
