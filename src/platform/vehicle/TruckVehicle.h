#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace blz {

// Bullet's ray-cast vehicle with what a heavy arcade truck needs on top: anti-roll bars on
// both axles, and a guard for a standing truck. It is advanced by its controller just before
// each world step rather than as a Bullet action after it, so its wheel forces move the truck
// in the same step and the body's velocity after a step is the truck's real motion (a standing
// truck reads 0, not the spring impulse that will hold it up next step), and a body drag that
// holds the truck also holds what the wheels do. The stock vehicle sometimes gives a truck at
// rest a violent kick (a wheel ray grazing an edge, a spring that starts compressed); while the
// driver neither accelerates nor moves, the guard limits what one step of wheel forces may do
// to its speed and spin, and the tyres hold it on a slope without creeping. Wheels 0 and 1 are the
// front axle (left, right), 2 and 3 the rear.
class TruckVehicle : public btRaycastVehicle {
 public:
  TruckVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, btVehicleRaycaster* raycaster);

  // Anti-roll stiffness per kilogram of truck: newtons per metre of difference between the
  // compression of the two springs of an axle, divided by the mass.
  btScalar antiRoll = 0;
  // Set by the controller before each step: the truck stands and nobody asks it to move.
  bool atRest = false;
  btScalar maxRestKick = 0.25f;  // metres per second, in one step
  btScalar maxRestSpin = 0.3f;   // radians per second, in one step

  // One step of springs, tyres, engine and brakes, applied to the chassis's velocity.
  void advance(btScalar step);
  // How far a wheel's spring is compressed now (0 when the wheel is in the air).
  btScalar compression(int wheel) const;

 private:
  void applyAntiRoll(int left, int right, btScalar step);
  void guardRest(const btVector3& linearBefore, const btVector3& angularBefore);
  void holdOnSlope(btScalar step);
};

}  // namespace blz
