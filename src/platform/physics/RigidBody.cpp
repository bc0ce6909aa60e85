/*
 * Gives scripts one interface to a body's motion whether or not its Bullet body exists yet. The
 * velocity setters store a pending value and also write to body_ when it is set, while the getters
 * prefer the live body. Forces and torques have no pending store, so they are dropped while body_
 * is null.
 */
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace blz {

using bullet::toBt;
using bullet::toGlm;

glm::vec3 RigidBody::velocity() const {
  return body_ ? toGlm(body_->getLinearVelocity()) : pendingVelocity_;
}

void RigidBody::setVelocity(const glm::vec3& velocity) {
  pendingVelocity_ = velocity;
  if (body_) body_->setLinearVelocity(toBt(velocity));
}

glm::vec3 RigidBody::angularVelocity() const {
  return body_ ? toGlm(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void RigidBody::setAngularVelocity(const glm::vec3& velocity) {
  pendingAngularVelocity_ = velocity;
  if (body_) body_->setAngularVelocity(toBt(velocity));
}

glm::vec3 RigidBody::velocityAtPoint(const glm::vec3& point) const {
  // Without a Bullet body there is no centre of mass to measure from, so spin is left out.
  if (!body_) return pendingVelocity_;
  // Bullet expects the offset from the centre of mass in world axes. With velocity (1,0,0), spin
  // (0,2,0) and a point 3 along z from the centre, the result is (7,0,0).
  return toGlm(body_->getVelocityInLocalPoint(toBt(point) - body_->getCenterOfMassPosition()));
}

void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
  if (!body_ || isKinematic) return;
  // Multiplying by mass cancels Bullet's division by it: mass 4 and acceleration 3 give a force of
  // 12. A mass of zero or less counts as 1.
  const btScalar m = mass > 0 ? mass : 1;
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(toBt(force));
      break;
    case ForceMode::Acceleration:
      body_->applyCentralForce(toBt(force) * m);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(toBt(force));
      break;
    case ForceMode::VelocityChange:
      body_->applyCentralImpulse(toBt(force) * m);
      break;
  }
}

void RigidBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& point, ForceMode mode) {
  if (!body_ || isKinematic) return;
  // The arm runs from the centre of mass, not the object's origin, so a force through that centre
  // adds no spin.
  const btVector3 arm = toBt(point) - body_->getCenterOfMassPosition();
  const btScalar m = mass > 0 ? mass : 1;
  switch (mode) {
    case ForceMode::Force:
      body_->applyForce(toBt(force), arm);
      break;
    case ForceMode::Acceleration:
      body_->applyForce(toBt(force) * m, arm);
      break;
    case ForceMode::Impulse:
      body_->applyImpulse(toBt(force), arm);
      break;
    case ForceMode::VelocityChange:
      body_->applyImpulse(toBt(force) * m, arm);
      break;
  }
}

void RigidBody::addTorque(const glm::vec3& torque, ForceMode mode) {
  if (!body_ || isKinematic || freezeRotation) return;
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
      body_->applyTorque(toBt(torque));
      break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange:
      body_->applyTorqueImpulse(toBt(torque));
      break;
  }
}

void RigidBody::onEnable() {
  PhysicsWorld::of(engine()).addBody(*this);
}

void RigidBody::onDisable() {
  // Unlike onEnable, this looks the world up and tolerates its absence, so disabling does nothing
  // there when no world exists.
  if (auto* world = engine().system<PhysicsWorld>()) world->removeBody(*this);
}

}  // namespace blz
