/*
 * Enters a collider into the physics world when enabled and takes it out when disabled.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace blz {

RigidBody* Collider::attachedBody() const {
  return object().findInAncestors<RigidBody>();
}

void Collider::shapeChanged() {
  // Zero means it is in no world, so there is no shape to refresh.
  if (!physicsId_) return;
  if (auto* world = engine().system<PhysicsWorld>()) world->colliderChanged(*this);
}

void Collider::onEnable() {
  PhysicsWorld::of(engine()).addCollider(*this);
}

void Collider::onDisable() {
  if (auto* world = engine().system<PhysicsWorld>()) world->removeCollider(*this);
}

}  // namespace blz
