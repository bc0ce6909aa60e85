/*
 * Fills the global type registry with the vehicle components, so that each can be found by a
 * string and its settings reached through strings paired with member pointers. One function does
 * it all, one chain of calls per component: the chain opens with the component's name, adds its
 * fields and, for the truck controller, ends with operations bound to methods. Nothing is created
 * or driven here. The strings are separate from the C++ names, so renaming a member leaves the
 * registered name as it was.
 */
#include "platform/vehicle/register_vehicle.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/vehicle/DriveCamera.h"
#include "platform/vehicle/DriveCanvas.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/VehicleSounds.h"

namespace blz {

void registerVehicleTypes() {
  // The reference matters: what is registered must land in the shared registry, not in a local
  // copy.
  auto& r = TypeRegistry::global();
  using V = VehicleController;
  // Members left out of this chain, such as handbrakeForce, steerHalfSpeedKmh, steerReturn and the
  // two key ramps, are not reachable through these names and keep their header defaults unless
  // code sets them; steerHalfSpeedKmh stays 38, for example. The field engineOn is bound to the
  // flag itself, while the StartEngine and KillEngine operations go through the methods.
  r.component<V>("VehicleController")
      .field("engineOn", &V::engineOn)
      .field("mass", &V::mass)
      .field("centerOfMass", &V::centerOfMass)
      .field("wheelRadius", &V::wheelRadius)
      .field("wheelTrack", &V::wheelTrack)
      .field("frontAxle", &V::frontAxle)
      .field("rearAxle", &V::rearAxle)
      .field("suspensionRest", &V::suspensionRest)
      .field("suspensionTravel", &V::suspensionTravel)
      .field("suspensionStiffness", &V::suspensionStiffness)
      .field("suspensionDamping", &V::suspensionDamping)
      .field("suspensionRebound", &V::suspensionRebound)
      .field("tyreGrip", &V::tyreGrip)
      .field("rollInfluence", &V::rollInfluence)
      .field("antiRoll", &V::antiRoll)
      .field("topSpeedKmh", &V::topSpeedKmh)
      .field("reverseTopSpeedKmh", &V::reverseTopSpeedKmh)
      .field("engineForce", &V::engineForce)
      .field("brakeForce", &V::brakeForce)
      .field("coastForce", &V::coastForce)
      .field("steerAngle", &V::steerAngle)
      .field("steerAngleAtTopSpeed", &V::steerAngleAtTopSpeed)
      .field("steerSpeed", &V::steerSpeed)
      .field("autoRecover", &V::autoRecover)
      .field("recoverAfter", &V::recoverAfter)
      .field("freeWhenStuck", &V::freeWhenStuck)
      .field("stuckAfter", &V::stuckAfter)
      .field("backOffMetres", &V::backOffMetres)
      .field("wheels", &V::wheels)
      .field("engineSound", &V::engineSound)
      .field("idlePitch", &V::idlePitch)
      .field("topPitch", &V::topPitch)
      .field("gears", &V::gears)
      .field("engineVolume", &V::engineVolume)
      .op("StartEngine", &V::startEngine)
      .op("KillEngine", &V::killEngine)
      .op("Recover", &V::recover);
  r.component<DriveCamera>("DriveCamera")
      .field("target", &DriveCamera::target)
      .field("distance", &DriveCamera::distance)
      .field("height", &DriveCamera::height)
      .field("lookHeight", &DriveCamera::lookHeight)
      .field("lookAhead", &DriveCamera::lookAhead)
      .field("followSharpness", &DriveCamera::followSharpness)
      .field("turnSharpness", &DriveCamera::turnSharpness)
      .field("maxLagDegrees", &DriveCamera::maxLagDegrees)
      .field("sightHeight", &DriveCamera::sightHeight)
      .field("clearance", &DriveCamera::clearance);
  // The control mode is not a field here: it is run-wide state held by VehicleController.
  r.component<DriveCanvas>("DriveCanvas")
      .field("touchButtons", &DriveCanvas::touchButtons)
      .field("tiltControls", &DriveCanvas::tiltControls)
      .field("steeringWheelControls", &DriveCanvas::steeringWheelControls)
      .field("steerLeft", &DriveCanvas::steerLeft)
      .field("steerRight", &DriveCanvas::steerRight)
      .field("accelerate", &DriveCanvas::accelerate)
      .field("brake", &DriveCanvas::brake)
      .field("steeringWheel", &DriveCanvas::steeringWheel)
      .field("wheelMaxAngle", &DriveCanvas::wheelMaxAngle)
      .field("wheelReturnSpeed", &DriveCanvas::wheelReturnSpeed)
      .field("tiltRange", &DriveCanvas::tiltRange)
      .field("tiltDeadZone", &DriveCanvas::tiltDeadZone);
  // The two volumes scale a computed level: with skidVolume at 0.8, a half-strength squeal plays
  // at 0.4. The impulse and cornering thresholds are compile-time constants, so they cannot be
  // fields.
  r.component<VehicleSounds>("VehicleSounds")
      .field("impactSound", &VehicleSounds::impactSound)
      .field("skidSound", &VehicleSounds::skidSound)
      .field("impactVolume", &VehicleSounds::impactVolume)
      .field("skidVolume", &VehicleSounds::skidVolume)
      .field("impactGap", &VehicleSounds::impactGap);
  // Takes 0 for touch buttons, 1 for tilt or 2 for the steering wheel.
  r.component<VehicleSettings>("VehicleSettings")
      .field("startControlMode", &VehicleSettings::startControlMode);
}

}  // namespace blz
