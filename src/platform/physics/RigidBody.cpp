/*
 * Passes velocities and pushes on to the Bullet body while body_ is set, and falls back on stored
 * values while it is null. The setters write the pending fields in both cases, so a velocity set
 * before there is a body is still what the getters return. Pushes have no such store: without a
 * body, or with movedByCode set, they are dropped. Enabling and disabling the component add it to
 * the physics world and take it out.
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
  if (!body_) return pendingVelocity_;
  return toGlm(body_->getVelocityInLocalPoint(toBt(point) - body_->getCenterOfMassPosition()));
}

void RigidBody::addForce(const glm::vec3& force, PushKind mode) {
  if (!body_ || movedByCode) return;
  // Bullet divides a push by the mass, so multiplying by it first cancels it: 3 metres per second
  // asked of a 4 kg body becomes an impulse of 12. A mass of zero or less counts as 1, which keeps
  // the push from vanishing or turning round.
  const btScalar m = mass > 0 ? mass : 1;
  switch (mode) {
    case PushKind::Steady:
      body_->applyCentralForce(toBt(force));
      break;
    case PushKind::SteadyIgnoringMass:
      body_->applyCentralForce(toBt(force) * m);
      break;
    case PushKind::Sudden:
      body_->applyCentralImpulse(toBt(force));
      break;
    case PushKind::SuddenIgnoringMass:
      body_->applyCentralImpulse(toBt(force) * m);
      break;
  }
}

void RigidBody::addForceAt(const glm::vec3& force, const glm::vec3& point, PushKind mode) {
  if (!body_ || movedByCode) return;
  // Bullet wants the offset from the centre of mass in world axes, not the world point itself.
  const btVector3 arm = toBt(point) - body_->getCenterOfMassPosition();
  const btScalar m = mass > 0 ? mass : 1;
  switch (mode) {
    case PushKind::Steady:
      body_->applyForce(toBt(force), arm);
      break;
    case PushKind::SteadyIgnoringMass:
      body_->applyForce(toBt(force) * m, arm);
      break;
    case PushKind::Sudden:
      body_->applyImpulse(toBt(force), arm);
      break;
    case PushKind::SuddenIgnoringMass:
      body_->applyImpulse(toBt(force) * m, arm);
      break;
  }
}

void RigidBody::addTorque(const glm::vec3& torque, PushKind mode) {
  if (!body_ || movedByCode || freezeRotation) return;
  switch (mode) {
    case PushKind::Steady:
    case PushKind::SteadyIgnoringMass:
      body_->applyTorque(toBt(torque));
      break;
    case PushKind::Sudden:
    case PushKind::SuddenIgnoringMass:
      body_->applyTorqueImpulse(toBt(torque));
      break;
  }
}

void RigidBody::onEnable() {
  PhysicsWorld::of(engine()).addBody(*this);
}

void RigidBody::onDisable() {
  // The world may already be gone when a body is disabled, and then there is nothing to leave.
  if (auto* world = engine().system<PhysicsWorld>()) world->removeBody(*this);
}

}  // namespace blz
