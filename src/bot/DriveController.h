#pragma once

#include "bot/DriveCommand.h"
#include "bot/RouteFollower.h"
#include "bot/TruckState.h"

namespace game {

// Turns "be at that point, at that speed" into steering and pedals, the way a driver eases
// the wheel towards where the road goes, lifts off and brakes before a corner, and backs up
// to turn round when the way lies behind.
class DriveController {
 public:
  struct Settings {
    float cruiseSpeed = 14;  // m/s on a straight, about 50 km/h
    float turnSpeed = 5;     // m/s through a right-angle turn
    float braking = 3.5f;    // m/s², what the speed plan expects the brakes to manage
    // The truck as its driver knows it: wheelbase, and the steering lock at a standstill and
    // at top speed, half way between the two at `lockHalfSpeed` m/s (the wheels turn less the
    // faster it goes).
    float wheelBase = 4.2f;
    float lockDegrees = 32;
    float lockAtTopSpeedDegrees = 6;
    float lockHalfSpeed = 30 / 3.6f;
    float topSpeed = 25;
    float creepSpeed = 1.5f;     // m/s, the last metres before the end of the route
    float throttleGain = 0.35f;  // throttle per m/s too slow
    float brakeGain = 0.8f;      // brake per m/s too fast
  };

  // Heading errors beyond this start a turn-round in reverse; it ends below the second.
  static constexpr float kReverseStartDegrees = 110;
  static constexpr float kReverseEndDegrees = 50;

  DriveController() = default;
  explicit DriveController(Settings settings) : settings_(settings) {}

  const Settings& settings() const { return settings_; }

  // The speed to hold now so that the truck can still slow down to what the next corner
  // (or the end of the route) allows.
  float plannedSpeed(const RouteFollower::Corner& corner) const;
  // Steering and pedals that head the truck for `target` at `speed` (m/s, forward). The wheel
  // follows the arc through the target (pure pursuit).
  DriveCommand drive(const TruckState& truck, const glm::vec3& target, float speed);
  // Stops the truck and holds it.
  DriveCommand hold(const TruckState& truck) const;

  bool reversing() const { return reversing_; }
  void reset() { reversing_ = false; }

  // Signed angle in degrees from the truck's heading to the direction of `target`, about the
  // world's up axis: positive when the target lies to the right.
  static float headingError(const TruckState& truck, const glm::vec3& target);

 private:
  DriveCommand pedals(float speed, float wanted) const;
  float steering(const TruckState& truck, const glm::vec3& target, float headingDegrees) const;

  Settings settings_;
  bool reversing_ = false;
};

}  // namespace game
