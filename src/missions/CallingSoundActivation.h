#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Starts the ringing when its object first shows up, which is when the call comes in.
class CallingSoundActivation : public blz::Behaviour {
 public:
  void onFirstFrame() override;
};

}  // namespace game
