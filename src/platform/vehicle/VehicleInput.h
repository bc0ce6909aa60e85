#pragma once

#include <algorithm>
#include <cmath>

namespace blz {

// What a driver asks of a truck this step, whoever the driver is: keyboard, gamepad, the
// on-screen controls or the autoplay bot all fill one of these.
struct VehicleInput {
  float throttle = 0;  // 0..1 forward; below 0 drives in reverse directly
  float brake = 0;     // 0..1; held while standing it reverses, as drivers expect
  float steer = 0;     // -1 full left .. 1 full right
  bool handbrake = false;

  // Two drivers at once: the stronger request of each kind wins.
  static VehicleInput combine(const VehicleInput& a, const VehicleInput& b) {
    VehicleInput out;
    out.throttle = std::abs(a.throttle) >= std::abs(b.throttle) ? a.throttle : b.throttle;
    out.brake = std::max(a.brake, b.brake);
    out.steer = std::abs(a.steer) >= std::abs(b.steer) ? a.steer : b.steer;
    out.handbrake = a.handbrake || b.handbrake;
    return out;
  }
  VehicleInput clamped() const {
    return {std::clamp(throttle, -1.0f, 1.0f), std::clamp(brake, 0.0f, 1.0f),
            std::clamp(steer, -1.0f, 1.0f), handbrake};
  }
};

}  // namespace blz
