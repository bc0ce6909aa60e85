#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// An orbit view: circles its target about the vertical at `speed` degrees a second, keeping its
// distance and height, and looks at a point `lookHeight` above the target (the garage bay's
// slow turn round the truck on show).
class RG_RotateAround : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> target;
  float speed = 10;
  float lookHeight = 1;

  void onLateFrame() override;
};

}  // namespace game
