#include "platform/vehicle/VehicleSounds.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"

namespace blz {
namespace {

float share(float value, float quiet, float full) {
  return std::clamp((value - quiet) / (full - quiet), 0.0f, 1.0f);
}

}  // namespace

VehicleSounds::Level VehicleSounds::thudFor(float impulse) {
  if (!(impulse >= kQuietImpulse)) return {};
  const float t = share(impulse, kQuietImpulse, kFullImpulse);
  // A square root: a light knock is still heard, a hard one is not deafening.
  return {0.25f + 0.75f * std::sqrt(t), 1.25f - 0.45f * t};
}

VehicleSounds::Level VehicleSounds::squealFor(float cornering) {
  const float t = share(std::abs(cornering), kQuietCornering, kFullCornering);
  if (t <= 0) return {};
  return {t, 0.9f + 0.25f * t};
}

// Physics-step hooks run before the world step: what the truck was doing before the knock.
void VehicleSounds::onPhysicsStep() {
  if (const RigidBody* body = object().component<RigidBody>())
    velocityBeforeStep_ = body->velocity();
}

// Contacts are reported after the world step has already pushed the truck back, so the knock
// is measured by what it did to the truck's velocity: a light cone hardly changes it, a wall
// stops it dead.
void VehicleSounds::onCollisionEnter(const Contact&) {
  const RigidBody* body = object().component<RigidBody>();
  if (!body) return;
  const VehicleController* vehicle = VehicleController::of(object());
  const float mass = vehicle ? vehicle->mass : body->mass;
  thud(mass * glm::length(body->velocity() - velocityBeforeStep_));
}

void VehicleSounds::thud(float impulse) {
  const double now = time().gameClock();
  if (now - lastThudAt_ < impactGap) return;
  const Level level = thudFor(impulse);
  if (level.volume <= 0) return;
  lastImpulse_ = impulse;
  lastThudAt_ = now;
  ++thuds_;
  if (!impactSound) return;
  impactSound->volume = impactVolume * level.volume;
  impactSound->pitch = level.pitch;
  impactSound->play();
}

void VehicleSounds::onFrame() {
  cornering_ = measureCornering();
  const Level target = squealFor(cornering_);
  // Quick to start, a little slower to let go, so a turn that wavers does not stutter.
  const float rate = target.volume > squealVolume_ ? 12.0f : 5.0f;
  const float step = rate * time().delta();
  squealVolume_ += std::clamp(target.volume - squealVolume_, -step, step);
  if (!skidSound) return;
  if (squealVolume_ <= 0.01f) {
    if (skidSound->isPlaying()) skidSound->stop();
    return;
  }
  skidSound->volume = skidVolume * squealVolume_;
  if (target.volume > 0) skidSound->pitch = target.pitch;
  if (!skidSound->isPlaying()) skidSound->play();
}

void VehicleSounds::onDisable() {
  squealVolume_ = 0;
  if (skidSound) skidSound->stop();
}

// Speed times the rate of turn about the truck's up axis, while it has its wheels on the ground
// and its engine on: a truck in the air, on its side or held by the missions does not squeal.
float VehicleSounds::measureCornering() const {
  const VehicleController* vehicle = VehicleController::of(object());
  const RigidBody* body = object().component<RigidBody>();
  if (!vehicle || !body || !vehicle->engineOn || !vehicle->onGround()) return 0;
  return vehicle->forwardSpeed() * glm::dot(body->angularVelocity(), object().up());
}

}  // namespace blz
