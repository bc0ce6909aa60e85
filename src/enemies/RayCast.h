#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace blz {
class Image;
}

namespace game {

// The aiming cross-hair: a ray along its object's forward turns the cross-hair red while it
// meets a drone (physics layer 13, or the tag "Drone") and white on anything else. A ray that
// meets nothing leaves the colour as it was.
class RayCast : public blz::Behaviour {
 public:
  static constexpr int kDroneLayer = 13;
  static constexpr const char* kDroneTag = "Drone";
  static constexpr blz::Color kOnDrone{1, 0, 0, 1};
  static constexpr blz::Color kOffDrone{1, 1, 1, 1};

  float Range = 2;
  blz::Ref<blz::Image> CrossHair;

  void onPhysicsStep() override;
};

}  // namespace game
