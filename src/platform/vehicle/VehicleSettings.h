#pragma once

#include "platform/core/Behaviour.h"

namespace blz {

// The vehicle package's settings object in a scene: the mobile control mode a run starts in,
// until the game writes one (see VehicleController::mobileControlMode).
class VehicleSettings : public Behaviour {
 public:
  int startControlMode = 2;
  void onCreate() override;
};

}  // namespace blz
