#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// A braking zone: the truck that drives in is slowed hard until the mission next sets its
// drag.
class Stop_Truck : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> GreenOrginalTruck;
  blz::Ref<blz::SceneObject> YellowOrginalTruck;

  void onTriggerEnter(const blz::Contact& contact) override;
};

}  // namespace game
