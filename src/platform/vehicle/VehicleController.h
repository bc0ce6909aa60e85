#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/input/KeyRamp.h"
#include "platform/vehicle/VehicleInput.h"

class btRigidBody;

namespace blz {

class RigidBody;
class SceneObject;
class SoundSource;
class TruckVehicle;
class VehicleRaycaster;

// Drives one truck on Bullet's ray-cast vehicle: four wheels on springs, rear-wheel drive,
// front-wheel steering, brakes on all four. It needs a RigidBody on the same object (the chassis
// colliders sit on it or its children); at creation it gives that body the truck's mass and a
// low centre of mass. The truck's origin is at ground level under its middle, forward is -z.
//
// Every physics step it reads the drivers (keyboard and gamepad always; the on-screen controls
// of an active DriveCanvas; the bot when it drives) unless the engine is off. Changes of the
// body's drag (the missions hold a truck with drag 10 or 100) need nothing from it.
// The defaults are tuned as an arcade fire truck: 8 t, about 90 km/h flat out, 30 km/h in
// reverse, stops from full speed in about 2.5 s, slows by itself off the throttle, steering
// that softens with speed, and very hard to roll over.
class VehicleController : public Behaviour {
 public:
  // Mobile control modes.
  static constexpr int kTouchButtons = 0;
  static constexpr int kTilt = 1;
  static constexpr int kSteeringWheel = 2;

  // Read it; switch it with startEngine() and killEngine().
  bool engineOn = true;

  // Body.
  float mass = 8000;                   // kilograms
  glm::vec3 centerOfMass{0, 0.6f, 0};  // low, for a truck that stays on its wheels
  // Wheels: centres at rest are `wheelRadius` above the origin.
  float wheelRadius = 0.55f;
  float wheelTrack = 2.1f;  // between the left and right wheel centres
  float frontAxle = -2.3f;  // z of the front wheels
  float rearAxle = 1.9f;    // z of the rear wheels
  // Springs (Bullet's units: per kilogram of truck).
  float suspensionRest = 0.35f;
  float suspensionTravel = 0.3f;  // metres up or down from rest
  float suspensionStiffness = 35;
  float suspensionDamping = 0.35f;  // share of critical damping, on compression
  float suspensionRebound = 0.5f;   // same, on extension
  float tyreGrip = 2.2f;            // Bullet's friction slip
  float rollInfluence = 0.05f;      // 0: cornering never rolls the body
  float antiRoll = 25;              // per kilogram, see TruckVehicle
  // Engine and brakes.
  float topSpeedKmh = 90;
  float reverseTopSpeedKmh = 30;
  float engineForce = 34000;      // newtons at the rear wheels
  float brakeForce = 90000;       // newtons over all wheels
  float handbrakeForce = 120000;  // newtons over all wheels, Space or the pad's B
  float coastForce = 8000;        // engine braking without throttle: about 1 m/s² on the level
  // Steering softens with speed: over 30 degrees of lock up to 30 km/h, so a junction taken at
  // any town speed turns in one movement, then falling away fast, half of the way down to the
  // top speed's lock at `steerHalfSpeedKmh`, so the open road stays calm.
  float steerAngle = 38;           // degrees at walking pace
  float steerAngleAtTopSpeed = 6;  // degrees at top speed
  float steerHalfSpeedKmh = 38;
  float steerSpeed = 2.5f;  // share of full lock per second, turning in
  float steerReturn = 5;    // share of full lock per second, back to straight
  // The keyboard's throttle and steering keys: a truck that pulls away steadily, so that the
  // first junction comes up at a speed it can turn at, and a wheel that a tap moves a little
  // and a hold brings to full lock in about 0.4 s.
  KeyRamp throttleKey{0.5f, 1.5f, 1};
  KeyRamp steerKeys{0, 0.4f, 0.4f};
  // Recovery: lying on its side for this long, nearly still, it is set back on its wheels.
  bool autoRecover = true;
  float recoverAfter = 3;
  // Pressed against something: standing with the throttle held (either way) for this long, it
  // is freed. Against something narrow (a lamp post, a tree) with the way open beside it, it is
  // stepped aside by up to `sideStepMetres`, clear of it, and drives on past; otherwise it is
  // backed off by up to `backOffMetres`, as far as the way behind it is clear. A truck held by a
  // drag above 1 (the missions' hold) is not stuck.
  bool freeWhenStuck = true;
  float stuckAfter = 3;
  float backOffMetres = 2.5f;
  float sideStepMetres = 2;
  float bodyWidth = 2.5f;  // across the body, which must clear what it steps past
  // Optional: wheel models (front left, front right, rear left, rear right; no colliders on
  // them), placed, steered and spun with the wheels, keeping their own turn; engine sound.
  std::vector<Ref<SceneObject>> wheels;
  // The engine note climbs from idlePitch to topPitch through each of `gears` equal speed
  // bands, dropping back at each change up, and is louder under throttle.
  Ref<SoundSource> engineSound;
  float idlePitch = 0.7f;
  float topPitch = 1.7f;
  int gears = 4;
  float engineVolume = 0.5f;

  // The engine's revs, 0 idle to 1 at the top of the gear the speed `share` of the top speed
  // falls in.
  static float revsAt(float share, int gears);

  VehicleController();
  ~VehicleController() override;

  // The controller of a truck: on the object or below it.
  static VehicleController* of(SceneObject& truck);

  // Kilometres per hour: the body's speed in m/s times 3.6; never negative, 0 standing.
  float speedKmh() const;
  float currentSpeed() const { return speedKmh(); }
  // The front wheels' full lock at `speed` m/s (either way), degrees.
  float lockDegreesAt(float speed) const;
  // Signed speed along the truck's forward axis, m/s (negative in reverse).
  float forwardSpeed() const;
  // At least two wheels touch the ground (false before the first physics step).
  bool onGround() const;

  // The truck takes throttle and steering again; harmless when running.
  void startEngine();
  // The truck no longer drives under anyone's input until startEngine(); harmless when off.
  void killEngine();

  // The autoplay bot drives through the same path as the player's controls.
  void setBotInput(const VehicleInput& input) { botInput_ = input; }
  void clearBotInput() { botInput_.reset(); }
  // What drove the truck in the last physics step (after the engine switch).
  const VehicleInput& lastInput() const { return lastInput_; }

  // Sets the truck back on its wheels, a little above where it is, heading kept.
  void recover();
  // Moves the truck away from what it pushes against (the other way from `throttle`'s sign),
  // by up to `backOffMetres` and never into something; it stands still afterwards.
  void backOff(float throttle);
  // Moves the truck sideways past a narrow obstacle in the way it pushes (`throttle`'s sign),
  // when the way beside it is open; false, and the truck left where it is, otherwise.
  bool stepAside(float throttle);

  // The mobile control mode for the whole run (touch buttons 0, tilt 1, steering wheel 2): not
  // stored, kept across scene loads, and the on-screen controls switch at once when written.
  static int mobileControlMode();
  static void setMobileControlMode(int mode);
  // The mode a run starts with, unless the run already chose one (VehicleSettings).
  static void configureStartMode(int mode);

  btRigidBody* chassis() const;
  TruckVehicle* bulletVehicle() const { return vehicle_.get(); }

  void onCreate() override;
  void onPhysicsStep() override;
  void onLateFrame() override;
  void onDisable() override;

 private:
  RigidBody* body() const;
  bool ensureVehicle();
  void destroyVehicle();
  void applyTuning();
  VehicleInput gatherInput(float step);
  void drive(const VehicleInput& input, float step);
  void watchForRecovery(float step);
  void watchForStuck(float step);
  bool clearAside(float shift) const;
  void placeWheelModels();
  void updateEngineSound();

  static inline RunStatic<int> controlMode_{-1};  // -1: not written yet this run
  static inline RunStatic<int> startMode_{kSteeringWheel};

  std::unique_ptr<VehicleRaycaster> raycaster_;
  std::unique_ptr<TruckVehicle> vehicle_;
  btRigidBody* vehicleBody_ = nullptr;
  std::optional<VehicleInput> botInput_;
  VehicleInput lastInput_;
  std::vector<glm::quat> wheelRest_;  // each wheel model's own turn (a cylinder laid on its side)
  float steer_ = 0;
  float throttle_ = 0;  // what drove the wheels in the last step, after the brake's reverse
  float lyingFor_ = 0;
  float pushingFor_ = 0;
};

}  // namespace blz
