#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class Camera;
class SceneObject;
}  // namespace blz

namespace game {

// A chase view: moves, every physics step, towards a point held relative to its target and
// looks at a second one. The incident views use it to swing round to the burning site.
class CameraController : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<CameraController>> Static;

  blz::Ref<blz::SceneObject> target;
  glm::vec3 lookAtOffset{0, 0, 0};
  // Relative to the target: x right, y up, z forward (so -5 is behind it).
  glm::vec3 followPosition{0, 2, -5};
  bool useRotation = true;
  bool tiltWithSlopes = false;
  float followSpeed = 5;

  void onFirstFrame() override;
  // Shown again after a time off the screen (a driving view chosen anew with C): the target
  // has moved meanwhile, so the view starts in place instead of sweeping across the city.
  void onEnable() override;
  void onPhysicsStep() override;
  // Jumps to the follow point in the target's own axes, facing the world's forward.
  void SetMiningPosition();

  // The point `offset` from the target, in its own axes or in the world's.
  glm::vec3 relativePoint(const glm::vec3& offset, bool inTargetAxes) const;

 private:
  glm::vec3 goalPos{0};
  glm::vec3 finalLookPos{0};
  blz::Ref<blz::Camera> _camera;
  glm::quat goalRot{1, 0, 0, 0};
};

}  // namespace game
