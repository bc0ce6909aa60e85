#pragma once

#include "platform/vehicle/VehicleInput.h"

namespace blz {

class Input;

// The desktop controls, which always drive: arrows or WASD, Space for the brakes, and a
// gamepad (right trigger throttle, left trigger brake, left stick steers, B brakes hard).
class DeviceDriving {
 public:
  static VehicleInput read(const Input& input);
};

}  // namespace blz
