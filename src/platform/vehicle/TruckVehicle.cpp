/*
 * Adds anti-roll forces and a standing-truck guard to Bullet's vehicle. advance records the body's
 * velocities, runs the stock wheel update and the anti-roll on both axles and, when atRest is set,
 * trims the change this made and cancels the pull downhill. The caller must therefore set atRest
 * before advance.
 */
#include "platform/vehicle/TruckVehicle.h"

#include <btBulletDynamicsCommon.h>

namespace blz {

TruckVehicle::TruckVehicle(const btVehicleTuning& tuning, btRigidBody* chassis,
                           btVehicleRaycaster* raycaster)
    : btRaycastVehicle(tuning, chassis, raycaster) {}

void TruckVehicle::advance(btScalar step) {
  btRigidBody* body = getRigidBody();
  const btVector3 linear = body->getLinearVelocity();
  const btVector3 angular = body->getAngularVelocity();
  updateVehicle(step);
  if (getNumWheels() >= 4) {
    applyAntiRoll(0, 1, step);
    applyAntiRoll(2, 3, step);
  }
  if (atRest) {
    // The guard comes first, as it measures all change since the saved velocities and would count
    // the slope impulse as a kick.
    guardRest(linear, angular);
    holdOnSlope(step);
  }
}

void TruckVehicle::holdOnSlope(btScalar step) {
  for (int i = 0; i < getNumWheels(); ++i)
    if (!getWheelInfo(i).m_raycastInfo.m_isInContact) return;
  // The brakes only answer motion that has happened, so a parked truck would creep down a
  // slope by what gravity adds each step; the tyres take that pull in advance instead.
  btRigidBody* body = getRigidBody();
  const btVector3 up = body->getWorldTransform().getBasis().getColumn(1);
  const btVector3 gravity = body->getGravity();
  const btVector3 downhill = gravity - up * gravity.dot(up);
  // An impulse is mass times acceleration times step, and step / invMass is step times mass.
  body->applyCentralImpulse(-downhill * (step / body->getInvMass()));
}

btScalar TruckVehicle::compression(int wheel) const {
  const btWheelInfo& w = getWheelInfo(wheel);
  if (!w.m_raycastInfo.m_isInContact) return 0;
  return w.getSuspensionRestLength() - w.m_raycastInfo.m_suspensionLength;
}

void TruckVehicle::applyAntiRoll(int left, int right, btScalar step) {
  btRigidBody* body = getRigidBody();
  if (antiRoll <= 0 || body->getInvMass() <= 0) return;
  // Dividing by the inverse mass multiplies by the mass: 25 per kilogram, 8000 kg and 0.02 m of
  // difference give 4000 N.
  const btScalar force = antiRoll / body->getInvMass() * (compression(left) - compression(right));
  const btVector3 up = body->getWorldTransform().getBasis().getColumn(1);
  // The more compressed side is pushed up and the other pulled down: the body stays level.
  for (auto [wheel, sign] : {std::pair{left, 1.0f}, std::pair{right, -1.0f}}) {
    const btWheelInfo& w = getWheelInfo(wheel);
    // An airborne wheel gets no push, though its compression of 0 still counts in the difference.
    if (!w.m_raycastInfo.m_isInContact) continue;
    const btVector3 at = w.m_raycastInfo.m_contactPointWS - body->getCenterOfMassPosition();
    body->applyImpulse(up * (sign * force * step), at);
  }
}

void TruckVehicle::guardRest(const btVector3& linearBefore, const btVector3& angularBefore) {
  btRigidBody* body = getRigidBody();
  const btVector3 up = body->getWorldTransform().getBasis().getColumn(1);
  const btVector3 change = body->getLinearVelocity() - linearBefore;
  // The change along the truck's up axis passes untrimmed, since the springs need it to carry the
  // weight.
  const btVector3 vertical = up * change.dot(up);
  btVector3 sideways = change - vertical;
  if (sideways.length() > maxRestKick) {
    sideways = sideways.normalized() * maxRestKick;
    body->setLinearVelocity(linearBefore + vertical + sideways);
  }
  btVector3 spin = body->getAngularVelocity() - angularBefore;
  if (spin.length() > maxRestSpin)
    body->setAngularVelocity(angularBefore + spin.normalized() * maxRestSpin);
}

}  // namespace blz
