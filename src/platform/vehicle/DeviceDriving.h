#pragma once

#include "platform/vehicle/VehicleInput.h"

namespace blz {

class Input;
class KeyRamp;

// The desktop controls, which always drive: the player's keys and pad buttons (by default WASD
// or the arrows, Space for the handbrake, pad A, X and B) and a gamepad's triggers and left
// stick (right trigger throttle, left trigger brake).
class DeviceDriving {
 public:
  static VehicleInput read(const Input& input);
  // The same, with the throttle and steering keys shaped by their ramps over one more step of
  // `seconds` (the brake stays a key: it bites at once; so does the throttle key when
  // `throttle` is null, as it is while the truck rolls backwards and the key must stop it).
  static VehicleInput read(const Input& input, KeyRamp* throttle, KeyRamp& steer, float seconds);

 private:
  static VehicleInput buttons(const Input& input);
  static VehicleInput withPad(const Input& input, const VehicleInput& buttons);
};

}  // namespace blz
