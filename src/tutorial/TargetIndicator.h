#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Camera;
class Canvas;
class SceneObject;
}  // namespace blz

namespace game {

// Where to drive, on the screen: while the player drives, in whichever driving view, a pointer
// stands over the direction arrow's target when the target is in sight, and at the screen's
// edge pointing towards it when it is not (behind the camera too), with the distance to go.
//
// Its object is an element anchored at the top-left corner of a canvas that covers the whole
// screen; `pointer` (an arrow picture, tip to the right) and `distance` (a text) are children
// of it.
class TargetIndicator : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> pointer;
  blz::Ref<blz::SceneObject> distance;
  // How far in from each edge (left, top, right, bottom) the pointer stays, in reference
  // pixels, clear of the HUD round the screen's edges.
  glm::vec4 edgeInsets{250, 120, 100, 250};
  float lift = 6;  // metres above the target that the pointer marks when it is in sight

  void onLateFrame() override;

 private:
  struct OnScreen {
    glm::vec2 at{0};
    glm::vec2 direction{0, 1};  // where the pointer's tip points, y down
  };

  bool shouldShow(const blz::Camera*& camera);
  OnScreen place(const blz::Camera& camera, const glm::vec3& goal, glm::vec2 screen) const;
  void show(bool shown);
};

}  // namespace game
