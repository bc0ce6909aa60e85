/*
 * Drives a truck on Bullet's ray-cast vehicle. Each physics step makes sure a vehicle exists for
 * the current rigid body, copies the tuning fields into it, merges the input sources, turns them
 * into engine, brake and steering values, and then advances the wheels. Afterwards two optional
 * timers watch for a truck lying on its side or pushing without moving, and right it, shift it
 * aside or back it off. The late-frame hook uses the result to pose the wheel models and set the
 * engine sound. The signed throttle_ left by drive tells the stuck handling which way the truck
 * was pushing.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/DeviceDriving.h"
#include "platform/vehicle/DriveCanvas.h"
#include "platform/vehicle/TruckVehicle.h"
#include "platform/vehicle/VehicleRaycaster.h"

namespace blz {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kStandingKmh = 0.05f;  // below this the speed reads 0
constexpr float kStoppedSpeed = 0.5f;  // m/s: brake becomes reverse, gas stops a backward roll
constexpr float kHoldSpeed = 0.3f;     // m/s: nobody driving, the brakes hold the truck
constexpr float kEngineFade = 0.15f;   // the last share of top speed over which the engine fades
constexpr float kLyingUpright = 0.5f;  // up axis 60 degrees or more from the sky: on its side
constexpr float kSpringReserve = 3;    // strongest spring force, in static loads per wheel
constexpr float kPushingThrottle = 0.3f;
constexpr float kHeldDrag = 1;             // the missions hold a truck with drag 10 or 100
constexpr float kBackOffRayHeight = 1.2f;  // above the origin: over kerbs, into what it hit
constexpr float kBackOffClearance = 0.5f;  // kept between the truck's end and what is behind
// Stepping aside: rays fan out ahead across the truck's width and the step either side of it;
// what meets the truck within kTouching of its end is in the way, and a way past needs every
// ray over the truck's new width (with kSideMargin either side) clear for kPassLength.
constexpr float kFanSpacing = 0.125f;
constexpr float kTouching = 0.6f;
constexpr float kPassLength = 3;
constexpr float kSideMargin = 0.3f;

// Stops at the target instead of overshooting: toward(0.2, 1, 0.1) gives 0.3, toward(0.95, 1, 0.1)
// gives 1. maxStep must not be negative, or the clamp's bounds cross.
float toward(float value, float target, float maxStep) {
  return value + std::clamp(target - value, -maxStep, maxStep);
}
}  // namespace

VehicleController::VehicleController() = default;
VehicleController::~VehicleController() = default;

VehicleController* VehicleController::of(SceneObject& truck) {
  if (auto* v = truck.component<VehicleController>()) return v;
  return truck.findInSubtree<VehicleController>(true);
}

RigidBody* VehicleController::body() const {
  return object().component<RigidBody>();
}

// Two wheels in contact are enough, so a truck with one axle in the air still counts. False while
// no vehicle has been built.
bool VehicleController::onGround() const {
  if (!vehicle_) return false;
  int touching = 0;
  for (int i = 0; i < vehicle_->getNumWheels(); ++i)
    if (vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact) ++touching;
  return touching >= 2;
}

btRigidBody* VehicleController::chassis() const {
  RigidBody* b = body();
  return b ? b->bulletBody() : nullptr;
}

// ---- the operations the game uses -----------------------------------------------------------

float VehicleController::speedKmh() const {
  const RigidBody* b = body();
  if (!b) return 0;
  const float kmh = glm::length(b->velocity()) * 3.6f;
  return kmh < kStandingKmh ? 0 : kmh;
}

float VehicleController::forwardSpeed() const {
  const RigidBody* b = body();
  return b ? glm::dot(b->velocity(), object().forward()) : 0;
}

void VehicleController::startEngine() {
  engineOn = true;
  if (engineSound && engineSound->loop && !engineSound->isPlaying()) engineSound->play();
}

void VehicleController::killEngine() {
  engineOn = false;
  if (engineSound && engineSound->isPlaying()) engineSound->stop();
}

// A negative controlMode_ means no mode has been set, and the start mode applies.
int VehicleController::mobileControlMode() {
  return controlMode_.get() >= 0 ? controlMode_.get() : startMode_.get();
}

// Modes out of range are clamped, so passing -1 picks touch buttons and cannot bring back the
// start mode.
void VehicleController::setMobileControlMode(int mode) {
  controlMode_ = std::clamp(mode, kTouchButtons, kSteeringWheel);
  DriveCanvas::showModeEverywhere();
}

void VehicleController::configureStartMode(int mode) {
  startMode_ = std::clamp(mode, kTouchButtons, kSteeringWheel);
  DriveCanvas::showModeEverywhere();
}

void VehicleController::recover() {
  SceneObject& o = object();
  glm::vec3 heading = o.forward();
  heading.y = 0;
  if (glm::length(heading) < 1e-3f) heading = o.up() * -1.0f;  // nose straight up or down
  heading.y = 0;
  // Forward is -z, hence the minus signs: heading (0, 0, -1) gives yaw 0 and heading (1, 0, 0)
  // gives -90 degrees. Only yaw is kept, so the truck ends up level.
  const float yaw = glm::length(heading) < 1e-3f ? 0 : std::atan2(-heading.x, -heading.z);
  o.setPose(o.position() + glm::vec3(0, 1 + wheelRadius, 0),
            glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
  if (RigidBody* b = body()) {
    b->setVelocity(glm::vec3(0));
    b->setAngularVelocity(glm::vec3(0));
  }
  if (vehicle_) vehicle_->resetSuspension();
  lyingFor_ = 0;
}

// ---- hooks ----------------------------------------------------------------------------------

void VehicleController::onCreate() {
  if (RigidBody* b = body()) {
    b->mass = mass;
    b->centerOfMass = centerOfMass;
  }
}

// The watchers run last because they may move the truck by hand, and watchForStuck needs the
// throttle_ that drive has just set.
void VehicleController::onPhysicsStep() {
  if (!ensureVehicle()) return;
  applyTuning();
  const float step = time().delta();
  lastInput_ = engineOn ? gatherInput(step) : VehicleInput{};
  drive(lastInput_, step);
  vehicle_->advance(step);
  if (autoRecover) watchForRecovery(step);
  if (freeWhenStuck) watchForStuck(step);
}

void VehicleController::onLateFrame() {
  placeWheelModels();
  updateEngineSound();
}

void VehicleController::onDisable() {
  destroyVehicle();
}

// ---- the Bullet vehicle ---------------------------------------------------------------------

bool VehicleController::ensureVehicle() {
  RigidBody* b = body();
  btRigidBody* rb = b ? b->bulletBody() : nullptr;
  // The vehicle was built around one particular Bullet body, so when that body is replaced or gone
  // the vehicle is dropped before anything uses it, and a new one is built once there is a body.
  if (rb != vehicleBody_) destroyVehicle();
  if (!rb) return false;
  if (vehicle_) return true;
  PhysicsWorld& world = PhysicsWorld::of(engine());
  raycaster_ = std::make_unique<VehicleRaycaster>(world.bullet(), b->physicsId());
  btRaycastVehicle::btVehicleTuning tuning;
  vehicle_ = std::make_unique<TruckVehicle>(tuning, rb, raycaster_.get());
  vehicle_->setCoordinateSystem(0, 1, 2);
  for (int i = 0; i < 4; ++i)
    // With the axle along +x, Bullet's forward (ground normal x axle) is our forward, -z.
    vehicle_->addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(1, 0, 0), suspensionRest,
                       wheelRadius, tuning, i < 2);
  vehicleBody_ = rb;
  applyTuning();
  vehicle_->resetSuspension();
  return true;
}

// The vehicle goes first because it points to the raycaster.
void VehicleController::destroyVehicle() {
  vehicle_.reset();
  raycaster_.reset();
  vehicleBody_ = nullptr;
}

void VehicleController::applyTuning() {
  const RigidBody* b = body();
  const float bodyMass = std::max(1.0f, b ? b->mass : mass);
  const glm::vec3 com = b ? b->centerOfMass : centerOfMass;
  const float stiffness = std::max(1.0f, suspensionStiffness);
  // Bullet scales spring and damper forces by the chassis mass, so critical damping is 2 *
  // sqrt(stiffness) whatever the truck weighs: stiffness 25 gives 10, and the two damping fields
  // are shares of that.
  const float critical = 2 * std::sqrt(stiffness);
  // Mount the springs so that, loaded by the truck's weight, the tyres meet the ground at the
  // truck's origin.
  const float sag = std::min(kGravity / (4 * stiffness), suspensionRest * 0.8f);
  // At stiffness 25 the truck's weight presses each spring by 9.81 / 100, about 0.1 m, so the
  // mount sits that much lower than wheel radius plus rest length.
  const float mountY = wheelRadius + suspensionRest - sag;
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    btWheelInfo& w = vehicle_->getWheelInfo(i);
    const float x = (i % 2 == 0 ? -0.5f : 0.5f) * wheelTrack;
    const float z = i < 2 ? frontAxle : rearAxle;
    // Bullet's chassis frame has its origin at the centre of mass, so a mount measured from the
    // truck's origin is shifted by it.
    w.m_chassisConnectionPointCS = bullet::toBt(glm::vec3(x, mountY, z) - com);
    w.m_suspensionRestLength1 = suspensionRest;
    w.m_maxSuspensionTravelCm = suspensionTravel * 100;
    w.m_wheelsRadius = wheelRadius;
    w.m_suspensionStiffness = stiffness;
    w.m_wheelsDampingCompression = suspensionDamping * critical;
    w.m_wheelsDampingRelaxation = suspensionRebound * critical;
    w.m_frictionSlip = tyreGrip;
    w.m_rollInfluence = rollInfluence;
    // A truck of 8000 kg puts 19620 N on each wheel, so each spring may push with at most 58860 N.
    w.m_maxSuspensionForce = kSpringReserve * bodyMass * kGravity / 4;
  }
  vehicle_->antiRoll = antiRoll;
}

// Sources are combined rather than replacing one another, and the result is clamped once at the
// end. Without an Input service the canvas and the bot can still drive.
VehicleInput VehicleController::gatherInput(float step) {
  VehicleInput in;
  if (const Input* input = engine().findService<Input>()) {
    // Rolling backwards, the throttle key first stops the truck, as firmly as the brake.
    const bool rollingBack = forwardSpeed() < -kStoppedSpeed;
    if (rollingBack) throttleKey.step(0, 0);
    in = DeviceDriving::read(*input, rollingBack ? nullptr : &throttleKey, steerKeys, step);
  }
  in = VehicleInput::combine(in, DriveCanvas::activeInput(engine()));
  if (botInput_) in = VehicleInput::combine(in, *botInput_);
  return in.clamped();
}

void VehicleController::drive(const VehicleInput& input, float step) {
  const float v = forwardSpeed();
  float throttle = input.throttle;
  float brakes = input.brake;
  // Full brake at v = 0 without throttle becomes throttle -1 and brakes 0, so the truck reverses;
  // at 10 m/s the same pedal stays a brake.
  if (brakes > 0 && throttle <= 0 && v < kStoppedSpeed && !input.handbrake) {
    throttle = -brakes;  // held at a standstill, the brake pedal reverses
    brakes = 0;
  }
  // Throttle 1 while rolling at -3 m/s becomes brakes 1 and throttle 0, until the roll has slowed
  // to 0.5 m/s.
  if ((throttle > 0 && v < -kStoppedSpeed) || (throttle < 0 && v > kStoppedSpeed)) {
    brakes = std::max(brakes, std::abs(throttle));  // stop first, then drive the other way
    throttle = 0;
  }
  if (brakes > 0 || input.handbrake) throttle = 0;
  throttle_ = throttle;

  const float limit = (throttle >= 0 ? topSpeedKmh : reverseTopSpeedKmh) / 3.6f;
  // With a top speed of 90 km/h the limit is 25 m/s and the fade covers the last 3.75: full force
  // up to 21.25 m/s, half at 23.125, none from 25 on.
  const float fade = std::clamp((limit - std::abs(v)) / (kEngineFade * limit), 0.0f, 1.0f);
  const float force = throttle * engineForce * fade;
  vehicle_->applyEngineForce(0, 0);
  vehicle_->applyEngineForce(0, 1);
  vehicle_->applyEngineForce(force / 2, 2);
  vehicle_->applyEngineForce(force / 2, 3);

  float brakeNewtons =
      input.handbrake ? std::max(handbrakeForce, brakes * brakeForce) : brakes * brakeForce;
  if (throttle == 0) brakeNewtons += coastForce;
  const bool nobodyDriving = throttle == 0 && brakes == 0 && !input.handbrake;
  // Full brake force replaces the weaker coasting drag here, to keep an undriven truck from
  // creeping.
  if (nobodyDriving && std::abs(v) < kHoldSpeed) brakeNewtons = brakeForce;
  // Bullet takes a wheel's brake as the largest impulse for one step, not as a force, hence the
  // multiplication by step; each wheel gets a quarter.
  for (int i = 0; i < 4; ++i) vehicle_->setBrake(brakeNewtons * step / 4, i);

  // Easing off and crossing over both use steerReturn: from 0.5 towards -1 the steering comes back
  // to the middle at that rate, then turns in at steerSpeed.
  const bool straightening = std::abs(input.steer) < std::abs(steer_) || input.steer * steer_ < 0;
  steer_ = toward(steer_, input.steer, (straightening ? steerReturn : steerSpeed) * step);
  const float lock = glm::radians(lockDegreesAt(v));
  // Bullet turns a wheel left for a positive angle.
  vehicle_->setSteeringValue(-steer_ * lock, 0);
  vehicle_->setSteeringValue(-steer_ * lock, 1);

  const RigidBody* b = body();
  vehicle_->atRest = nobodyDriving && b && glm::length(b->velocity()) < kStoppedSpeed;
}

// The lock falls from steerAngle to steerAngleAtTopSpeed with the sixth power of speed over
// steerHalfSpeedKmh: about 98% of the difference is left at half that speed, 50% at it and under
// 2% at twice it.
float VehicleController::lockDegreesAt(float speed) const {
  const float ratio = std::abs(speed) * 3.6f / std::max(1.0f, steerHalfSpeedKmh);
  const float squared = ratio * ratio;
  return steerAngleAtTopSpeed +
         (steerAngle - steerAngleAtTopSpeed) / (1 + squared * squared * squared);
}

// One step upright, or at 1 m/s or faster, restarts the count, so only an unbroken recoverAfter
// seconds leads to recover.
void VehicleController::watchForRecovery(float step) {
  const RigidBody* b = body();
  const bool lying = object().up().y < kLyingUpright && b && glm::length(b->velocity()) < 1;
  lyingFor_ = lying ? lyingFor_ + step : 0;
  if (lyingFor_ >= recoverAfter) recover();
}

void VehicleController::watchForStuck(float step) {
  const RigidBody* b = body();
  const bool pushing = b && b->drag <= kHeldDrag && std::abs(throttle_) > kPushingThrottle &&
                       std::abs(forwardSpeed()) < kStoppedSpeed && object().up().y > kLyingUpright;
  pushingFor_ = pushing ? pushingFor_ + step : 0;
  if (pushingFor_ >= stuckAfter && !stepAside(throttle_)) backOff(throttle_);
}

// Looks for a gap beside the obstacle and moves the truck sideways in front of it, heading
// unchanged. Returns false with the truck where it was when nothing is close to its end or no
// shift is open.
bool VehicleController::stepAside(float throttle) {
  RigidBody* b = body();
  if (!b) return false;
  glm::vec3 ahead = object().forward() * (throttle > 0 ? 1.0f : -1.0f);
  glm::vec3 side = object().right();
  ahead.y = side.y = 0;
  if (glm::length(ahead) < 1e-3f || glm::length(side) < 1e-3f) return false;
  ahead = glm::normalize(ahead);
  side = glm::normalize(side);
  const float end = std::max(std::abs(frontAxle), std::abs(rearAxle)) + 3 * wheelRadius;
  const float halfWidth = bodyWidth / 2;
  const glm::vec3 middle = object().position() + glm::vec3(0, kBackOffRayHeight, 0);
  QueryFilter filter;
  filter.ignoreOwner = b->physicsId();
  PhysicsWorld& world = PhysicsWorld::of(engine());
  // How far ahead of its middle the way is clear, across the width and the step either side.
  const int sideRays = static_cast<int>(std::ceil((halfWidth + kSideMargin) / kFanSpacing));
  // For a body 2.5 m wide and a side step of 1.5 m, sideRays is 13 (1.55 / 0.125 rounded up) and
  // maxStep 12, so there are 25 rays either side of the middle one, 51 in all. The window of
  // sideRays around the largest shift then just fits inside clear.
  const int maxStep = static_cast<int>(std::floor(sideStepMetres / kFanSpacing));
  const int rays = maxStep + sideRays;
  std::vector<float> clear;
  for (int i = -rays; i <= rays; ++i) {
    const glm::vec3 from = middle + side * (static_cast<float>(i) * kFanSpacing);
    const float reach = end + kPassLength;
    const auto hit = world.castSegment(from, from + ahead * reach, filter);
    // A ray that hits nothing stores exactly end + kPassLength, which is why the test for an open
    // way below uses >=.
    clear.push_back(hit ? hit->distance : reach);
  }
  const auto at = [&](int i) { return clear[static_cast<std::size_t>(i + rays)]; };
  const int widthRays = static_cast<int>(std::floor(halfWidth / kFanSpacing));
  bool touching = false;
  for (int i = -widthRays; i <= widthRays; ++i) touching = touching || at(i) < end + kTouching;
  if (!touching) return false;
  // Smallest shift first, and right before left at equal distance, so the truck moves no farther
  // than it must.
  for (int step = 1; step <= maxStep; ++step)
    for (int sign : {1, -1}) {
      const int shift = sign * step;
      bool open = true;
      for (int i = shift - sideRays; open && i <= shift + sideRays; ++i)
        open = at(i) >= end + kPassLength;
      const float metres = static_cast<float>(shift) * kFanSpacing;
      if (!open || !clearAside(metres)) continue;
      pushingFor_ = 0;
      object().setPosition(object().position() + side * metres);
      b->setVelocity(glm::vec3(0));
      b->setAngularVelocity(glm::vec3(0));
      if (vehicle_) vehicle_->resetSuspension();
      return true;
    }
  return false;
}

// Nothing beside the truck, at its ends and its middle, over `shift` metres to its right (to
// its left when negative) and its half width beyond.
bool VehicleController::clearAside(float shift) const {
  const RigidBody* b = body();
  glm::vec3 side = object().right() * (shift > 0 ? 1.0f : -1.0f);
  glm::vec3 along = object().forward();
  side.y = along.y = 0;
  // stepAside has already given up if either axis is nearly vertical, so neither vector is zero
  // here; another caller would have to check that itself.
  side = glm::normalize(side);
  along = glm::normalize(along);
  QueryFilter filter;
  filter.ignoreOwner = b ? b->physicsId() : 0;
  const PhysicsWorld& world = PhysicsWorld::of(engine());
  const float reach = std::abs(shift) + bodyWidth / 2 + kSideMargin;
  const float ends = std::max(std::abs(frontAxle), std::abs(rearAxle)) + wheelRadius;
  for (float a : {-ends, 0.0f, ends}) {
    const glm::vec3 from = object().position() + glm::vec3(0, kBackOffRayHeight, 0) + along * a;
    if (world.castSegment(from, from + side * reach, filter)) return false;
  }
  return true;
}

void VehicleController::backOff(float throttle) {
  // Cleared before the early returns, so a failed attempt also waits another stuckAfter seconds.
  pushingFor_ = 0;
  RigidBody* b = body();
  if (!b) return;
  glm::vec3 away = object().forward() * (throttle > 0 ? -1.0f : 1.0f);
  away.y = 0;
  if (glm::length(away) < 1e-3f) return;
  away = glm::normalize(away);
  // From the middle, past the end that leads the way back, to the farthest place it may go.
  const float end = std::max(std::abs(frontAxle), std::abs(rearAxle)) + 3 * wheelRadius;
  const glm::vec3 from = object().position() + glm::vec3(0, kBackOffRayHeight, 0);
  QueryFilter filter;
  filter.ignoreOwner = b->physicsId();
  const auto hit = PhysicsWorld::of(engine()).castSegment(
      from, from + away * (end + backOffMetres + kBackOffClearance), filter);
  // With end 4 and backOffMetres 3 the ray is 7.5 m long: a hit at 6 leaves 1.5 m of room, while a
  // hit at 4.2 gives -0.3, which the clamp turns into no move.
  const float room = hit ? hit->distance - end - kBackOffClearance : backOffMetres;
  const float metres = std::clamp(room, 0.0f, backOffMetres);
  object().setPosition(object().position() + away * metres);
  b->setVelocity(glm::vec3(0));
  b->setAngularVelocity(glm::vec3(0));
  if (vehicle_) vehicle_->resetSuspension();
}

void VehicleController::placeWheelModels() {
  if (!vehicle_ || wheels.size() < 4) return;
  // Taken once, before the models are first posed here, since later rotations include steering and
  // roll. A missing model gets the identity, which keeps the indexes in step with the wheels.
  if (wheelRest_.empty())
    for (int i = 0; i < 4; ++i) {
      const Ref<SceneObject>& model = wheels[static_cast<std::size_t>(i)];
      wheelRest_.push_back(model ? model->localRotation() : glm::quat(1, 0, 0, 0));
    }
  const glm::quat chassis = object().rotation();
  for (int i = 0; i < 4; ++i) {
    const Ref<SceneObject>& model = wheels[static_cast<std::size_t>(i)];
    if (!model) continue;
    vehicle_->updateWheelTransform(i, false);  // at the chassis's place after the step
    const btWheelInfo& w = vehicle_->getWheelInfo(i);
    // Read right to left: the model's rest rotation, roll about the axle, steering about the up
    // axis, then the chassis. Swapping roll and steering would make the axle tumble as a steered
    // wheel rolls.
    const glm::quat turn = glm::angleAxis(w.m_steering, glm::vec3(0, 1, 0)) *
                           glm::angleAxis(w.m_rotation, glm::vec3(1, 0, 0));
    model->setPose(bullet::toGlm(w.m_worldTransform.getOrigin()),
                   chassis * turn * wheelRest_[static_cast<std::size_t>(i)]);
  }
}

// With 4 gears a share of 0.6 gives through 2.4, so gear is 2 and the revs are 0.35 + 0.65 * 0.4 =
// 0.61. At share 1 gear is capped at 3, so the result is 1 and not the start of a fifth gear.
float VehicleController::revsAt(float share, int gears) {
  const float through = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(std::max(1, gears));
  const float gear = std::min(std::floor(through), static_cast<float>(std::max(1, gears) - 1));
  // A higher gear starts at higher revs: the note drops at a change but not down to idle.
  const float floorRevs = gear > 0 ? 0.35f : 0.0f;
  return floorRevs + (1 - floorRevs) * std::min(through - gear, 1.0f);
}

void VehicleController::updateEngineSound() {
  if (!engineSound) return;
  const float share = speedKmh() / std::max(1.0f, topSpeedKmh);
  engineSound->pitch = idlePitch + (topPitch - idlePitch) * revsAt(share, gears);
  // Taken from the raw input, not throttle_, so reversing with the brake pedal fully down counts
  // as 0.3 and plays at 0.55 + 0.45 * 0.3 = 0.685 of engineVolume.
  const float throttle = std::min(std::abs(lastInput_.throttle) + lastInput_.brake * 0.3f, 1.0f);
  engineSound->volume = engineVolume * (0.55f + 0.45f * throttle);
}

}  // namespace blz
