#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// A follow view that stays `distance` behind and `height` above its target, easing its heading
// and height so that the target's turns and bumps reach it softly.
class SmoothFollowCamera : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> target;
  float distance = 15;
  float height = 5;
  float heightDamping = 3;
  float rotationDamping = 3;

  void onFrame() override;
};

}  // namespace game
