#pragma once

#include "platform/vehicle/VehicleInput.h"

namespace blz {

class Input;

// The desktop controls, which always drive: the player's keys and pad buttons (by default WASD
// or the arrows, Space for the handbrake, pad A, X and B) and a gamepad's triggers and left
// stick (right trigger throttle, left trigger brake).
class DeviceDriving {
 public:
  static VehicleInput read(const Input& input);
};

}  // namespace blz
