#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "timing/SwitchStatus.h"

namespace blz {
class SceneObject;
}

namespace game {

// `Delay` scaled seconds after each enabling, switches every object of `Obj`, in list order,
// in the same frame.
class SetActiveStatusMultiObj : public blz::Behaviour {
 public:
  ObjActiveStatus activeStatus = ObjActiveStatus::Active;
  float Delay = 0;
  std::vector<blz::Ref<blz::SceneObject>> Obj;

  void onEnable() override;

 private:
  blz::Routine switchLater();
};

}  // namespace game
