#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "bot/DriveCommand.h"
#include "bot/TruckState.h"

// A truck reduced to a bicycle model with simple pedals: enough to show that the bot's
// steering and speed plan keep a truck on the road, without the physics engine.
class KinematicTruck {
 public:
  static constexpr float kWheelBase = 4.5f;
  static constexpr float kMaxSteerDegrees = 35;
  static constexpr float kAcceleration = 3;  // m/s² at full throttle
  static constexpr float kBraking = 6;       // m/s² at full brake
  static constexpr float kReverse = 2;       // m/s² in reverse at full pedal
  static constexpr float kRolling = 0.2f;    // m/s² lost coasting

  glm::vec3 position{0};
  float yawRadians = 0;  // 0 looks along -z; positive turns left, as object yaw does
  float speed = 0;

  game::TruckState state() const { return {position, forward(), speed, true}; }
  glm::vec3 forward() const { return {-std::sin(yawRadians), 0, -std::cos(yawRadians)}; }

  void step(const game::DriveCommand& in, float dt) {
    game::DriveCommand input = in;
    input.throttle = std::clamp(input.throttle, -1.0f, 1.0f);
    input.brake = std::clamp(input.brake, 0.0f, 1.0f);
    input.steer = std::clamp(input.steer, -1.0f, 1.0f);
    float accel = 0;
    if (input.throttle > 0) accel += kAcceleration * input.throttle;
    if (input.throttle < 0 && speed < 0.1f) accel += kReverse * input.throttle;
    const float stopping = kBraking * input.brake + (input.handbrake ? kBraking : 0) + kRolling;
    if (std::abs(speed) > 0) {
      const float slow = std::min(std::abs(speed), stopping * dt);
      speed -= std::copysign(slow, speed);
    }
    speed += accel * dt;
    // Steering right (positive) turns the truck clockwise seen from above: yaw goes down.
    const float steer = glm::radians(kMaxSteerDegrees * input.steer);
    yawRadians -= speed / kWheelBase * std::tan(steer) * dt;
    position += forward() * speed * dt;
  }
};
