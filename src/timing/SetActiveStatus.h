#pragma once

#include "platform/core/Behaviour.h"
#include "timing/SwitchStatus.h"

namespace game {

// `Delay` scaled seconds after each activation, switches its own object: with DeActive it
// hides itself again (a "+1" or a hint that shows for a moment each time it is shown).
class SetActiveStatus : public blz::Behaviour {
 public:
  ActiveStatus activeStatus = ActiveStatus::DeActive;
  float Delay = 0;

  void onEnable() override;

 private:
  blz::Routine switchLater();
};

}  // namespace game
