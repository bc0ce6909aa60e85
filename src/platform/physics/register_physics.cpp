/*
 * Fills the global type registry with the physics components, tying each scene field name to the
 * member that holds its value. The shapes and the character mover name Collider as their base and
 * list only the fields they add.
 */
#include "platform/physics/register_physics.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/GivesWay.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace blz {

void registerPhysicsTypes() {
  auto& r = TypeRegistry::global();
  // The strings are the names scenes use, and some differ from the members: angularDrag sets
  // spinDrag, useGravity sets fallsUnderGravity and isKinematic sets movedByCode. A member can be
  // renamed freely, but a changed string no longer matches existing scene data.
  r.component<RigidBody>("RigidBody")
      .field("mass", &RigidBody::mass)
      .field("drag", &RigidBody::drag)
      .field("angularDrag", &RigidBody::spinDrag)
      .field("useGravity", &RigidBody::fallsUnderGravity)
      .field("isKinematic", &RigidBody::movedByCode)
      .field("freezeRotation", &RigidBody::freezeRotation)
      .field("centerOfMass", &RigidBody::centerOfMass);
  r.component<GivesWay>("GivesWay")
      .field("knockedBy", &GivesWay::knockedBy)
      .field("clearedAfter", &GivesWay::clearedAfter);
  // These shared fields are registered once here, with isTrigger setting passThrough, and are not
  // repeated in the entries based on Collider.
  r.component<Collider>("Collider")
      .field("isTrigger", &Collider::passThrough)
      .field("center", &Collider::center)
      .field("friction", &Collider::friction)
      .field("bounciness", &Collider::bounciness);
  r.component<BoxCollider>("BoxCollider").base<Collider>().field("size", &BoxCollider::size);
  r.component<SphereCollider>("SphereCollider")
      .base<Collider>()
      .field("radius", &SphereCollider::radius);
  // Ties the texts X, Y and Z to the capsule's axis values.
  r.enumeration<CapsuleCollider::Axis>("CapsuleAxis", {{"X", CapsuleCollider::Axis::X},
                                                       {"Y", CapsuleCollider::Axis::Y},
                                                       {"Z", CapsuleCollider::Axis::Z}});
  r.component<CapsuleCollider>("CapsuleCollider")
      .base<Collider>()
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
  r.component<MeshCollider>("MeshCollider")
      .base<Collider>()
      .field("vertices", &MeshCollider::vertices)
      .field("indices", &MeshCollider::indices);
  // Here too the names part ways: skinWidth sets surfaceGap and slopeLimit sets steepestSlope.
  r.component<CharacterMover>("CharacterMover")
      .base<Collider>()
      .field("radius", &CharacterMover::radius)
      .field("height", &CharacterMover::height)
      .field("skinWidth", &CharacterMover::surfaceGap)
      .field("slopeLimit", &CharacterMover::steepestSlope);
}

}  // namespace blz
