#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "timing/SwitchStatus.h"

namespace blz {
class SceneObject;
}

namespace game {

// `Delay` scaled seconds after each enabling, switches `TargetObj` on or off (a briefing that
// brings up its button, a prop that appears after a call). Deactivating this object first
// cancels the switch.
class AutoActive : public blz::Behaviour {
 public:
  Status activeStatus = Status::Active;
  blz::Ref<blz::SceneObject> TargetObj;
  float Delay = 0;

  void onEnable() override;

 private:
  blz::Routine switchLater();
};

}  // namespace game
