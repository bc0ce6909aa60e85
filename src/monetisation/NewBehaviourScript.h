#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Start-up: asks the ad adapter to initialise. Consent is the player's to give on the consent
// panel; this component never writes it.
class NewBehaviourScript : public blz::Behaviour {
 public:
  void onFirstFrame() override;
};

}  // namespace game
