#include "platform/vehicle/DriveCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryFilter.h"
#include "platform/vehicle/VehicleController.h"

namespace blz {

namespace {
// The share of the way to close in `seconds` at a given sharpness, independent of frame rate.
float ease(float sharpness, float seconds) {
  // Sharpness 4 over 1/60 s closes about 6.4% of the gap; two half steps close as much as one
  // whole step.
  return 1 - std::exp(-sharpness * seconds);
}
}  // namespace

SceneObject* DriveCamera::followed() const {
  if (target) return target.get();
  auto* vehicle = engine().findComponent<VehicleController>();
  return vehicle ? &vehicle->object() : nullptr;
}

glm::vec3 DriveCamera::headingOf(const SceneObject& truck) const {
  glm::vec3 forward = truck.forward();
  forward.y = 0;
  // A truck pointing almost straight up or down has no usable flat direction, so the last heading
  // is kept.
  return glm::length(forward) > 1e-3f ? glm::normalize(forward) : heading_;
}

glm::vec3 DriveCamera::easedHeading(const glm::vec3& wanted, float seconds) const {
  const float now = std::atan2(heading_.x, heading_.z);
  float behind = std::atan2(wanted.x, wanted.z) - now;
  // Takes the short way round: from 170 to -170 degrees the difference is -340, which becomes +20.
  behind = std::remainder(behind, 2 * glm::pi<float>());
  const float lag = glm::radians(maxLagDegrees);
  float turn = behind * ease(turnSharpness, seconds);
  // If the truck is 50 degrees ahead and easing turns only 5, 45 would remain; with a limit of 20
  // the turn becomes 30.
  if (std::abs(behind - turn) > lag) turn = behind - std::copysign(lag, behind);
  const float yaw = now + turn;
  return {std::sin(yaw), 0, std::cos(yaw)};
}

// Leans the look into a turn, smoothly: the rate of turn from frame to frame is noisy.
glm::vec3 DriveCamera::lookDirection(const glm::vec3& truckHeading, float seconds) {
  float turned =
      std::atan2(truckHeading.x, truckHeading.z) - std::atan2(truckHeading_.x, truckHeading_.z);
  turned = std::remainder(turned, 2 * glm::pi<float>());
  truckHeading_ = truckHeading;
  const float maxLean = glm::radians(maxLeanDegrees);
  const float wanted =
      seconds > 0 ? std::clamp(turned / seconds * turnLeadSeconds, -maxLean, maxLean) : lean_;
  lean_ += (wanted - lean_) * ease(turnSharpness, seconds);
  const float yaw = std::atan2(heading_.x, heading_.z) + lean_;
  return {std::sin(yaw), 0, std::cos(yaw)};
}

// Only fixed geometry counts: cars, posts and people come and go too quickly to swing the view
// in and out for.
glm::vec3 DriveCamera::clearOfWalls(const SceneObject& truck, const glm::vec3& wanted) {
  if (engine().skipsUnseenWork()) return wanted;
  const glm::vec3 from = truck.position() + glm::vec3(0, sightHeight, 0);
  QueryFilter filter;
  filter.moving = MovingHits::Ignore;
  const auto wall = PhysicsWorld::of(engine()).castSphere(from, wanted, clearance, filter);
  // A line that starts inside something (an overhang over the roof) is no guide.
  if (!wall || wall->distance <= 0) return wanted;
  return from + glm::normalize(wanted - from) * wall->distance;
}

void DriveCamera::snap() {
  SceneObject* truck = followed();
  if (!truck) return;
  heading_ = headingOf(*truck);
  truckHeading_ = heading_;
  lean_ = 0;
  const glm::vec3 at = truck->position();
  object().setPosition(clearOfWalls(*truck, at - heading_ * distance + glm::vec3(0, height, 0)));
  object().lookAt(at + heading_ * lookAhead + glm::vec3(0, lookHeight, 0));
}

void DriveCamera::shake(float metres, float seconds) {
  shakeMetres_ = metres;
  // Kept above zero because shakeOffset() divides by it.
  shakeSeconds_ = std::max(seconds, 1e-3f);
  shakeLeft_ = shakeSeconds_;
}

// A fast wobble, strongest at the hit and gone after the shake's time.
glm::vec3 DriveCamera::shakeOffset() const {
  if (shakeLeft_ <= 0) return glm::vec3(0);
  const float t = shakeSeconds_ - shakeLeft_;
  const float strength = shakeMetres_ * shakeLeft_ / shakeSeconds_;
  return strength * glm::vec3(std::sin(t * 53), 0.6f * std::sin(t * 71 + 1), 0);
}

void DriveCamera::onEnable() {
  snap();
}

void DriveCamera::onLateFrame() {
  SceneObject* truck = followed();
  if (!truck) return;
  const float dt = time().delta();
  heading_ = easedHeading(headingOf(*truck), dt);
  const glm::vec3 at = truck->position();
  const glm::vec3 place = at - heading_ * distance + glm::vec3(0, height, 0);
  SceneObject& self = object();
  const glm::vec3 eased = self.position() - shakeOffset();
  shakeLeft_ = std::max(0.0f, shakeLeft_ - time().realDelta());
  const glm::vec3 next = eased + (place - eased) * ease(followSharpness, dt) + shakeOffset();
  self.setPosition(clearOfWalls(*truck, next));
  const glm::vec3 look = lookDirection(headingOf(*truck), dt);
  self.lookAt(at + look * lookAhead + glm::vec3(0, lookHeight, 0));
}

}  // namespace blz
