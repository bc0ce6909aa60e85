#include "bot/DriveController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace game {
namespace {

// Reversing to turn round happens slowly, with the wheel on full lock.
constexpr float kReverseThrottle = 0.6f;
constexpr float kReverseMaxSpeed = 3;
// Heading errors above the first start to hold the truck back; from the second it goes at
// turning speed whatever the road ahead (it is in a turn, or swinging back onto the road).
constexpr float kHeadingSlowFrom = 10;
constexpr float kHeadingSlowFull = 30;
// The turn itself begins this far before the corner point.
constexpr float kTurnInMetres = 6;

}  // namespace

float DriveController::headingError(const TruckState& truck, const glm::vec3& target) {
  const glm::vec2 forward(truck.forward.x, truck.forward.z);
  const glm::vec2 right(-truck.forward.z, truck.forward.x);
  const glm::vec2 toTarget(target.x - truck.position.x, target.z - truck.position.z);
  if (glm::dot(toTarget, toTarget) <= 0) return 0;
  return glm::degrees(std::atan2(glm::dot(toTarget, right), glm::dot(toTarget, forward)));
}

float DriveController::plannedSpeed(const RouteFollower::Corner& corner) const {
  // 0 degrees: no need to slow; 90 degrees: turning speed; a hairpin: half of it.
  float atCorner = settings_.creepSpeed;
  if (!corner.isEnd) {
    const float sharpness = std::clamp(corner.turnDegrees / 90.0f, 0.0f, 2.0f);
    atCorner = sharpness <= 1 ? settings_.cruiseSpeed +
                                    (settings_.turnSpeed - settings_.cruiseSpeed) * sharpness
                              : settings_.turnSpeed * (1.5f - sharpness / 2);
  }
  const float before = std::max(0.0f, corner.distance - (corner.isEnd ? 0 : kTurnInMetres));
  const float stopping = std::sqrt(atCorner * atCorner + 2 * settings_.braking * before);
  return std::min(settings_.cruiseSpeed, stopping);
}

DriveCommand DriveController::pedals(float speed, float wanted) const {
  DriveCommand input;
  const float error = wanted - speed;
  if (error > 0)
    input.throttle = std::min(1.0f, error * settings_.throttleGain + 0.15f);
  else if (error < -0.3f)
    input.brake = std::min(1.0f, -error * settings_.brakeGain);
  return input;
}

DriveCommand DriveController::drive(const TruckState& truck, const glm::vec3& target, float speed) {
  const float error = headingError(truck, target);
  const float magnitude = std::abs(error);
  if (!reversing_ && magnitude > kReverseStartDegrees && truck.speed < kReverseMaxSpeed)
    reversing_ = true;
  else if (reversing_ && magnitude < kReverseEndDegrees)
    reversing_ = false;

  if (reversing_) {
    DriveCommand input;
    // Backing up with the wheel turned away swings the nose towards the target.
    input.steer = error > 0 ? -1.0f : 1.0f;
    if (truck.speed > 0.5f)
      input.brake = 1;
    else if (truck.speed > -kReverseMaxSpeed)
      input.throttle = -kReverseThrottle;
    return input;
  }

  const float swing = std::clamp(
      (magnitude - kHeadingSlowFrom) / (kHeadingSlowFull - kHeadingSlowFrom), 0.0f, 1.0f);
  speed = std::min(speed,
                   settings_.cruiseSpeed + (settings_.turnSpeed - settings_.cruiseSpeed) * swing);
  DriveCommand input = pedals(truck.speed, speed);
  input.steer = steering(truck, target, error);
  return input;
}

float DriveController::steering(const TruckState& truck, const glm::vec3& target,
                                float headingDegrees) const {
  const float distance =
      std::max(1.0f, std::hypot(target.x - truck.position.x, target.z - truck.position.z));
  const float curvature = 2 * std::sin(glm::radians(headingDegrees)) / distance;
  const float wheel = glm::degrees(std::atan(curvature * settings_.wheelBase));
  const float ratio = std::abs(truck.speed) / std::max(0.1f, settings_.lockHalfSpeed);
  const float lock =
      settings_.lockAtTopSpeedDegrees +
      (settings_.lockDegrees - settings_.lockAtTopSpeedDegrees) / (1 + ratio * ratio);
  return std::clamp(wheel / lock, -1.0f, 1.0f);
}

DriveCommand DriveController::hold(const TruckState& truck) const {
  // The brake pedal held at a standstill reverses, so a standing truck keeps the handbrake on.
  DriveCommand input;
  input.handbrake = true;
  if (truck.speed > 0.5f) input.brake = 1;
  if (truck.speed < -0.5f) input.throttle = 0.3f;
  return input;
}

}  // namespace game
