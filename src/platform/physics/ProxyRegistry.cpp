/*
 * Mirrors scene colliders and bodies into Bullet and copies the simulated poses back. Registration
 * gives each component a record and an id, and mostly just notes work to do; a later sync compares
 * each record with its component and rebuilds, moves or retunes the Bullet side where they differ.
 * Colliders sync before bodies, because placing or removing a child marks its body's compound for
 * rebuilding. Around a world step the order is syncForStep, Bullet's step, then writeBack. The
 * pose revisions stored in the records tell moves made by code from those Bullet made itself.
 */
#include "platform/physics/ProxyRegistry.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/RigidBody.h"

namespace blz {

using bullet::toBt;
using bullet::toGlm;

namespace {

// Sums the pose revisions from `object` up to (not including) `stop`: it changes whenever any
// transform on that path changes, which is what decides whether Bullet must hear of a move.
std::uint64_t chainRevision(const SceneObject* object, const SceneObject* stop = nullptr) {
  std::uint64_t sum = 0;
  // The extra 1 per object makes depth count too: an object at revision 3 under a parent at 5
  // gives 4 + 6 = 10, and 11 once the parent moves. A new parent can still give the same sum, so
  // syncCollider compares the parent pointer as well.
  for (; object && object != stop; object = object->parent()) sum += object->poseRevision() + 1;
  return sum;
}

bool sameScale(const glm::vec3& a, const glm::vec3& b) {
  // World scale is recomputed through the parents, so tiny rounding differences must not cost a
  // new shape.
  const glm::vec3 d = glm::abs(a - b);
  return d.x < 1e-5f && d.y < 1e-5f && d.z < 1e-5f;
}

// The share of velocity that a game drag keeps over one step.
float keptBy(float drag, float step) {
  // Drag 0.5 over a 0.02 s step keeps 0.99 of the velocity; drag 60 would give -0.2 and is held at
  // 0, so drag can stop a body but not reverse it. Negative drag counts as none.
  return std::max(0.0f, 1.0f - std::max(0.0f, drag) * step);
}

// Applies the game's drag the way players know it: after gravity and forces, the step's
// velocity is multiplied by max(0, 1 - drag * step). Bullet's own damping acts before it adds
// gravity (a held truck would sink), so the velocity going in is set up such that Bullet's
// step, adding gravity and forces, arrives at exactly that.
void applyDrag(btRigidBody& rb, float drag, float spinDrag, float step) {
  const float kept = keptBy(drag, step);
  // The acceleration Bullet is about to add. From rest with gravity -10, step 0.02 and kept 0.98,
  // the velocity going in becomes -0.2 * 0.98 + 0.2 = 0.004; Bullet adds -0.2 and arrives at
  // -0.196, which is 0.98 of the undamped -0.2.
  const btVector3 pull =
      rb.getTotalForce() * rb.getInvMass() +
      (rb.getFlags() & BT_DISABLE_WORLD_GRAVITY ? btVector3(0, 0, 0) : rb.getGravity());
  if (kept < 1) rb.setLinearVelocity((rb.getLinearVelocity() + pull * step) * kept - pull * step);
  const float keptSpin = keptBy(spinDrag, step);
  // Gravity puts no spin on a body, so the angular velocity is scaled directly.
  if (keptSpin < 1) rb.setAngularVelocity(rb.getAngularVelocity() * keptSpin);
}

// A fast body is swept between steps instead of jumping, so a truck at full speed (half a
// metre per step) cannot pass through a thin wall.
void enableSweeps(btRigidBody& rb) {
  btVector3 low, high;
  rb.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  // Bounds of 2 x 1 x 4 give 1: Bullet sweeps once a step moves the body more than 0.5, with a
  // sphere of radius 0.4 that fits inside the thinnest side. The floor of 0.05 keeps both values
  // above zero for flat shapes.
  const float smallest = std::max(0.05f, std::min({size.x(), size.y(), size.z()}));
  rb.setCcdMotionThreshold(smallest * 0.5f);
  rb.setCcdSweptSphereRadius(smallest * 0.4f);
}

}  // namespace

// One registered collider and what Bullet was last told about it. None means Bullet does not hold
// it yet, Own that it has a collision object of its own, InBody that its shape is a child of a
// body's compound and `object` stays null.
struct ProxyRegistry::ColliderRecord {
  enum class Placement { None, Own, InBody };
  Collider* collider = nullptr;
  std::uint32_t id = 0;
  bool mover = false;
  Placement placement = Placement::None;
  // The body or mover that carries it, 0 for none; a mover names itself.
  std::uint32_t ownerId = 0;
  bool moved = false;  // listed in movedColliders_
  // What the Bullet side was built from.
  Collider::ShapeParams params{};
  glm::vec3 scale{1};
  glm::vec3 center{0};
  bool trigger = false;
  float friction = 0, bounciness = 0;
  // Summed up to the root for Own, but only up to the body's object for InBody, so a moving body
  // does not make its own children look moved.
  std::uint64_t revision = 0;
  // Compared only, not followed, so it does no harm if that object is gone.
  const SceneObject* parent = nullptr;
  std::unique_ptr<ColliderShape> shape;
  std::unique_ptr<btCollisionObject> object;  // Own placement; destroyed before the shape
  // Bullet's user pointer leads here, so the record must keep its address; that is why the maps
  // hold records by unique_ptr.
  CollisionHandle handle;
};

// One registered body. Bullet places a rigid body by its centre of mass, so `rb` sits at the
// object's pose shifted by `com`, and the compound's children are placed relative to that point.
struct ProxyRegistry::BodyRecord {
  RigidBody* body = nullptr;
  std::uint32_t id = 0;
  std::unique_ptr<btSphereShape> placeholder;  // the shape while it has no collider
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rb;  // destroyed before its shapes
  // Collider ids in the order the compound is built from, so after a rebuild a child index from
  // Bullet is an index into this list.
  std::vector<std::uint32_t> children;
  CollisionHandle handle;
  // The compound no longer matches `children` or their places; syncBody rebuilds it.
  bool dirty = true;
  bool moved = true;  // its object or a parent may have moved since the last sync
  std::uint64_t revision = 0;
  // Settings as last applied to Bullet.
  float mass = -1;
  bool kinematic = false;
  bool gravity = true;
  bool empty = true;
  bool frozen = false;
  glm::vec3 com{0};
  // Velocities going into the step: contacts report how fast things met, not the rebound.
  btVector3 linearBefore{0, 0, 0};
  btVector3 angularBefore{0, 0, 0};
};

ProxyRegistry::ProxyRegistry(BulletWorld& bullet) : bullet_(bullet) {}

ProxyRegistry::~ProxyRegistry() {
  // Scene objects and components may outlive the registry, so their pointers and ids are cleared
  // here, and Bullet lets go of its objects before the records that own them are destroyed.
  for (auto& watched : watched_) const_cast<SceneObject*>(watched.first)->setPoseWatcher(nullptr);
  for (auto& watched : watchedBodies_)
    const_cast<SceneObject*>(watched.first)->setPoseWatcher(nullptr);
  for (ColliderRecord* r : colliderOrder_) {
    if (r->object) bullet_.world().removeCollisionObject(r->object.get());
    r->collider->physicsId_ = 0;
  }
  for (BodyRecord* b : bodyOrder_) {
    bullet_.world().removeRigidBody(b->rb.get());
    b->body->body_ = nullptr;
    b->body->physicsId_ = 0;
  }
}

// ---- registration ---------------------------------------------------------------------------

void ProxyRegistry::addCollider(Collider& collider) {
  if (collider.physicsId_) return;
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  record->id = nextId();
  record->mover = dynamic_cast<CharacterMover*>(&collider) != nullptr;
  collider.physicsId_ = record->id;
  if (record->mover) {
    // A mover owns the colliders below it as well, so those already registered may now have
    // another owner. The flag makes the next sync look at every collider.
    owners_[&collider.object()] = record->id;
    ownersChanged_ = true;
  }
  colliderOrder_.push_back(record.get());
  watch(*record);
  // Puts the new collider on the list, so the next sync places it in Bullet even if its object
  // never moves.
  markMoved(*record);
  colliders_.emplace(record->id, std::move(record));
}

ContactSide ProxyRegistry::removeCollider(Collider& collider) {
  auto it = colliders_.find(collider.physicsId_);
  if (it == colliders_.end()) return {};
  ColliderRecord& record = *it->second;
  // Taken while the record still exists, since side looks it up by id. The id may stay in
  // movedColliders_, where syncMoved skips it.
  ContactSide seen = side(record.id, collider.object().position());
  unplace(record);
  if (record.mover) {
    // There is one owner per object and the latest registration wins, so the entry is erased only
    // if it still names this mover.
    if (auto o = owners_.find(&collider.object()); o != owners_.end() && o->second == record.id)
      owners_.erase(o);
    ownersChanged_ = true;
  }
  std::erase(colliderOrder_, &record);
  unwatch(record);
  collider.physicsId_ = 0;
  colliders_.erase(it);
  return seen;
}

void ProxyRegistry::addBody(RigidBody& body) {
  if (body.physicsId_) return;
  auto record = std::make_unique<BodyRecord>();
  BodyRecord& b = *record;
  b.body = &body;
  b.id = nextId();
  b.placeholder = std::make_unique<btSphereShape>(0.05f);
  // Mass 1 is only a start value; applyMass sets the real one below. There is no motion state, as
  // poses are carried by teleport and writeBack.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.placeholder.get());
  b.rb = std::make_unique<btRigidBody>(info);
  b.handle.kind = CollisionHandle::Kind::Body;
  b.handle.ownerId = b.id;
  b.handle.children = &b.children;
  b.handle.layer = body.object().layer();
  b.rb->setUserPointer(&b.handle);
  b.rb->setActivationState(DISABLE_DEACTIVATION);
  b.com = body.centerOfMass;
  // Needs `com` set, and runs before the body joins the world so that Bullet takes its first
  // bounds from the right place.
  teleport(b);
  // removeBody saves the velocities in these fields, so a body that is disabled and enabled again
  // keeps its motion.
  b.rb->setLinearVelocity(toBt(body.pendingVelocity_));
  b.rb->setAngularVelocity(toBt(body.pendingAngularVelocity_));
  bullet_.world().addRigidBody(b.rb.get());
  // After addRigidBody, because a change to kinematic takes the body out of the world and adds it
  // again.
  applyMass(b);
  body.body_ = b.rb.get();
  body.physicsId_ = b.id;
  owners_[&body.object()] = b.id;
  ownersChanged_ = true;
  bodyOrder_.push_back(&b);
  watchedBodies_[&body.object()].push_back(&b);
  body.object().setPoseWatcher(this);
  bodies_.emplace(b.id, std::move(record));
}

void ProxyRegistry::removeBody(RigidBody& body) {
  auto it = bodies_.find(body.physicsId_);
  if (it == bodies_.end()) return;
  BodyRecord& b = *it->second;
  // The children lose their place in Bullet but stay registered. Their shapes are kept in retired_
  // because the compound still points at them, and ownersChanged_ below brings the full sync that
  // places them again, on their own or in a body further up.
  for (std::uint32_t id : b.children) {
    ColliderRecord& child = *colliders_.at(id);
    retired_.push_back(std::move(child.shape));
    child.placement = ColliderRecord::Placement::None;
  }
  body.pendingVelocity_ = toGlm(b.rb->getLinearVelocity());
  body.pendingAngularVelocity_ = toGlm(b.rb->getAngularVelocity());
  bullet_.world().removeRigidBody(b.rb.get());
  body.body_ = nullptr;
  body.physicsId_ = 0;
  if (auto o = owners_.find(&body.object()); o != owners_.end() && o->second == b.id)
    owners_.erase(o);
  ownersChanged_ = true;
  std::erase(bodyOrder_, &b);
  if (auto w = watchedBodies_.find(&body.object()); w != watchedBodies_.end()) {
    std::erase(w->second, &b);
    if (w->second.empty()) watchedBodies_.erase(w);
  }
  // Colliders and bodies on one object share its single watcher, so it goes only when neither is
  // left.
  if (!watched_.contains(&body.object()) && !watchedBodies_.contains(&body.object()))
    body.object().setPoseWatcher(nullptr);
  bodies_.erase(it);
}

// ---- watching -------------------------------------------------------------------------------

void ProxyRegistry::watch(ColliderRecord& record) {
  SceneObject& object = record.collider->object();
  watched_[&object].push_back(&record);
  object.setPoseWatcher(this);
}

void ProxyRegistry::unwatch(ColliderRecord& record) {
  SceneObject& object = record.collider->object();
  auto it = watched_.find(&object);
  if (it == watched_.end()) return;
  std::erase(it->second, &record);
  if (!it->second.empty()) return;
  watched_.erase(it);
  if (!watchedBodies_.contains(&object)) object.setPoseWatcher(nullptr);
}

void ProxyRegistry::poseChanged(const SceneObject& object) {
  // Only marks: Bullet hears of the move at the next sync, so several moves of an object between
  // syncs cost one update.
  if (auto it = watched_.find(&object); it != watched_.end())
    for (ColliderRecord* record : it->second) markMoved(*record);
  if (auto it = watchedBodies_.find(&object); it != watchedBodies_.end())
    for (BodyRecord* body : it->second) body->moved = true;
}

void ProxyRegistry::markChanged(const Collider& collider) {
  if (auto it = colliders_.find(collider.physicsId_); it != colliders_.end())
    markMoved(*it->second);
}

void ProxyRegistry::markMoved(ColliderRecord& record) {
  // The flag keeps an id from being listed twice before the next sync.
  if (record.moved) return;
  record.moved = true;
  movedColliders_.push_back(record.id);
}

// ---- sync -----------------------------------------------------------------------------------

void ProxyRegistry::sync() {
  // A new or removed owner can affect colliders that did not move and so are not on the list.
  if (ownersChanged_)
    syncAll();
  else
    syncMoved();
}

void ProxyRegistry::syncForStep(float step) {
  // Looks at everything, because a collider field set directly, such as friction, puts nothing on
  // the moved list.
  syncAll();
  // Call once per world step: each call applies a full step of drag.
  for (BodyRecord* b : bodyOrder_) prepareStep(*b, step);
}

void ProxyRegistry::syncAll() {
  for (ColliderRecord* r : colliderOrder_) {
    syncCollider(*r);
    r->moved = false;
  }
  movedColliders_.clear();
  ownersChanged_ = false;
  // Colliders come first, as they mark compounds dirty, and ownersChanged_ is cleared only after
  // their loop, which reads it. The retired shapes go last, once no compound points at them.
  for (BodyRecord* b : bodyOrder_) syncBody(*b);
  retired_.clear();
}

// syncAll for the colliders on the list only, in the same order (ids grow with registration).
void ProxyRegistry::syncMoved() {
  // Ids come in registration order, so sorting makes the order of compound children and Bullet
  // objects independent of the order in which things moved.
  std::sort(movedColliders_.begin(), movedColliders_.end());
  for (std::uint32_t id : movedColliders_) {
    auto it = colliders_.find(id);
    if (it == colliders_.end()) continue;  // removed since
    syncCollider(*it->second);
    it->second->moved = false;
  }
  movedColliders_.clear();
  for (BodyRecord* b : bodyOrder_)
    if (mayHaveChanged(*b)) syncBody(*b);
  retired_.clear();
}

// Whether syncBody has anything to do: a move (the watcher heard of it), a compound to rebuild,
// a setting that differs from what Bullet was given, or rotation to hold still.
bool ProxyRegistry::mayHaveChanged(const BodyRecord& b) const {
  const RigidBody& body = *b.body;
  return b.moved || b.dirty || body.freezeRotation || b.frozen || body.centerOfMass != b.com ||
         body.mass != b.mass || body.movedByCode != b.kinematic ||
         body.fallsUnderGravity != b.gravity || body.object().layer() != b.handle.layer;
}

void ProxyRegistry::syncCollider(ColliderRecord& r) {
  const Collider& c = *r.collider;
  const SceneObject& o = c.object();
  bool replace = r.placement == ColliderRecord::Placement::None;
  // Finding the owner walks up the parents, so it is done only when an owner or this collider's
  // parent changed.
  if ((ownersChanged_ || o.parent() != r.parent) && !r.mover && ownerOf(o) != r.ownerId)
    replace = true;
  if ((c.passThrough && !r.mover) != r.trigger || c.shapeParams() != r.params ||
      c.center != r.center)
    replace = true;

  if (!replace && r.placement == ColliderRecord::Placement::Own) {
    if (chainRevision(&o) != r.revision || o.parent() != r.parent) {
      // Scale is built into the shape, so a new scale needs a new shape; otherwise moving the
      // object is enough.
      if (!sameScale(o.worldScale(), r.scale))
        replace = true;
      else
        moveOwn(r);
    }
    if (!replace && o.layer() != r.handle.layer) {
      r.handle.layer = o.layer();
      // Adding the object again drops the overlap pairs Bullet formed under the old layer.
      bullet_.world().removeCollisionObject(r.object.get());
      bullet_.world().addCollisionObject(r.object.get());
    }
    if (!replace && (c.friction != r.friction || c.bounciness != r.bounciness)) {
      r.friction = c.friction;
      r.bounciness = c.bounciness;
      r.object->setFriction(c.friction);
      r.object->setRestitution(c.bounciness);
    }
  } else if (!replace) {
    BodyRecord* body = bodyById(r.ownerId);
    const SceneObject* stop = body ? &body->body->object() : nullptr;
    // The sum stops at the body, so only a move relative to it counts. The new revision is stored
    // by rebuildCompound, not here.
    if (chainRevision(&o, stop) != r.revision || o.parent() != r.parent) {
      if (!sameScale(o.worldScale(), r.scale)) replace = true;
      if (body) body->dirty = true;  // the compound takes the child's new place
      r.parent = o.parent();
    }
  }
  if (replace) {
    // unplace must run first: it finds the old body through `ownerId`, which place overwrites.
    unplace(r);
    place(r);
  }
}

void ProxyRegistry::place(ColliderRecord& r) {
  const Collider& c = *r.collider;
  const SceneObject& o = c.object();
  r.params = c.shapeParams();
  r.center = c.center;
  r.trigger = c.passThrough && !r.mover;
  r.friction = c.friction;
  r.bounciness = c.bounciness;
  r.parent = o.parent();
  r.scale = o.worldScale();
  r.ownerId = r.mover ? r.id : ownerOf(o);
  // Triggers and movers get their own Bullet object even below a body, so the compound holds solid
  // colliders only. A trigger still keeps the body's id as its owner.
  BodyRecord* body = r.trigger || r.mover ? nullptr : bodyById(r.ownerId);
  if (!body) return placeOwn(r);
  r.shape = c.createShape(r.scale, true);
  r.placement = ColliderRecord::Placement::InBody;
  r.revision = chainRevision(&o, &body->body->object());
  body->children.push_back(r.id);
  body->dirty = true;
}

void ProxyRegistry::unplace(ColliderRecord& r) {
  switch (r.placement) {
    case ColliderRecord::Placement::Own:
      // Bullet must forget the object before it is destroyed, and the object must go before the
      // shape it points at.
      bullet_.world().removeCollisionObject(r.object.get());
      r.object.reset();
      r.shape.reset();
      break;
    case ColliderRecord::Placement::InBody:
      if (BodyRecord* body = bodyById(r.ownerId)) {
        std::erase(body->children, r.id);
        body->dirty = true;
      }
      // The body's compound points at this shape until syncBody rebuilds it, so it must not be
      // freed yet.
      retired_.push_back(std::move(r.shape));
      break;
    case ColliderRecord::Placement::None:
      break;
  }
  r.placement = ColliderRecord::Placement::None;
}

void ProxyRegistry::placeOwn(ColliderRecord& r) {
  const Collider& c = *r.collider;
  const SceneObject& o = c.object();
  std::unique_ptr<ColliderShape> shape = c.createShape(r.scale, false);
  if (c.center != glm::vec3(0)) {
    // The offset goes into the shape, so the Bullet object keeps the scene object's pose: centre
    // (0, 1, 0) at scale 2 shifts the shape by (0, 2, 0).
    const glm::vec3 offset = c.center * r.scale;
    const float at[3] = {offset.x, offset.y, offset.z};
    shape = ColliderShape::offset(std::move(shape), at);
  }
  r.shape = std::move(shape);
  r.handle = {};
  r.handle.kind = r.mover     ? CollisionHandle::Kind::Mover
                  : r.trigger ? CollisionHandle::Kind::Trigger
                              : CollisionHandle::Kind::Static;
  r.handle.colliderId = r.id;
  r.handle.ownerId = r.ownerId;
  r.handle.layer = o.layer();
  r.object = std::make_unique<btCollisionObject>();
  r.object->setCollisionShape(r.shape->get());
  r.object->setUserPointer(&r.handle);
  int flags =
      r.mover ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still reports the overlap but pushes nothing apart.
  if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  r.object->setCollisionFlags(flags);
  r.object->setFriction(c.friction);
  r.object->setRestitution(c.bounciness);
  // Fixed pieces sleep: Bullet then leaves their bounds alone until we move them.
  r.object->setActivationState(r.mover ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  const btTransform pose = toBt(o.position(), o.rotation());
  r.object->setWorldTransform(pose);
  r.object->setInterpolationWorldTransform(pose);
  bullet_.world().addCollisionObject(r.object.get());
  r.placement = ColliderRecord::Placement::Own;
  r.revision = chainRevision(&o);
}

void ProxyRegistry::moveOwn(ColliderRecord& r) {
  const SceneObject& o = r.collider->object();
  r.object->setWorldTransform(toBt(o.position(), o.rotation()));
  // Bullet skips the bounds of sleeping objects, so without this queries would still find the
  // collider at its old place.
  bullet_.world().updateSingleAabb(r.object.get());
  r.revision = chainRevision(&o);
  r.parent = o.parent();
}

void ProxyRegistry::syncBody(BodyRecord& b) {
  const RigidBody& body = *b.body;
  const SceneObject& o = body.object();
  // writeBack stores the revision it causes, so a pose that came from Bullet does not count as a
  // move here.
  bool moved = chainRevision(&o) != b.revision;
  if (body.centerOfMass != b.com) {
    b.com = body.centerOfMass;
    // The centre of mass is both the body's origin and the zero point of its children, so the
    // compound and the pose must change together.
    b.dirty = moved = true;
  }
  // This also applies the mass, so the check below then finds nothing left to do. Teleport comes
  // last and takes the bounds from the new shape.
  if (b.dirty) rebuildCompound(b);
  if (body.mass != b.mass || body.movedByCode != b.kinematic || body.fallsUnderGravity != b.gravity)
    applyMass(b);
  if (o.layer() != b.handle.layer) {
    b.handle.layer = o.layer();
    readdBody(b);
  }
  b.rb->setAngularFactor(body.freezeRotation ? 0 : 1);
  b.frozen = body.freezeRotation;
  // The zero factor stops new spin from impulses; spin the body already had must be cleared as
  // well.
  if (body.freezeRotation) b.rb->setAngularVelocity(btVector3(0, 0, 0));
  if (moved) teleport(b);
  b.moved = false;
}

void ProxyRegistry::prepareStep(BodyRecord& b, float step) {
  const RigidBody& body = *b.body;
  if (!body.movedByCode) applyDrag(*b.rb, body.drag, body.spinDrag, step);
  // Taken after drag and before Bullet resolves contacts; side reads these for impact speeds.
  b.linearBefore = b.rb->getLinearVelocity();
  b.angularBefore = b.rb->getAngularVelocity();
}

void ProxyRegistry::rebuildCompound(BodyRecord& b) {
  const SceneObject& bo = b.body->object();
  const glm::quat toBody = glm::inverse(bo.rotation());
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  for (std::uint32_t id : b.children) {
    ColliderRecord& r = *colliders_.at(id);
    const SceneObject& co = r.collider->object();
    const glm::quat rotation = toBody * co.rotation();
    // From world space into the body's, measured from its centre of mass. With an unrotated body
    // at x = 10, `com` (0, 1, 0) and a collider at x = 12 with no centre offset, the child sits at
    // (2, -1, 0).
    const glm::vec3 position = toBody * (co.position() - bo.position()) - b.com +
                               rotation * (r.collider->center * r.scale);
    compound->addChildShape(toBt(position, rotation), r.shape->get());
    r.revision = chainRevision(&co, &bo);
  }
  const bool empty = b.children.empty();
  b.rb->setCollisionShape(empty ? static_cast<btCollisionShape*>(b.placeholder.get())
                                : compound.get());
  bullet_.refreshPairs(*b.rb);  // the pairs' algorithms still point into the old compound
  // The old compound is freed only here, after the body and its pairs have let go of it.
  b.compound = std::move(compound);
  // A rigid body has one friction and one bounciness, so the first child's apply to the whole
  // compound.
  const Collider* first = empty ? nullptr : colliders_.at(b.children.front())->collider;
  b.rb->setFriction(first ? first->friction : 0.5f);
  b.rb->setRestitution(first ? first->bounciness : 0);
  enableSweeps(*b.rb);
  if (empty != b.empty) {
    b.empty = empty;
    readdBody(b);
  }
  // Inertia depends on the shape, so it is worked out again even if the mass is the same.
  applyMass(b);
  b.dirty = false;
}

void ProxyRegistry::applyMass(BodyRecord& b) {
  const RigidBody& body = *b.body;
  // Read before `b.kinematic` is updated below; the body is added again at the end because Bullet
  // sorts bodies into moving and fixed groups as they are added.
  const bool kinematicChanged = body.movedByCode != b.kinematic;
  int flags = b.rb->getCollisionFlags();
  if (body.movedByCode) {
    b.rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.rb->setMassProps(0, btVector3(0, 0, 0));
  } else {
    b.rb->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet takes mass 0 to mean immovable, so a dynamic body gets at least 0.001.
    const float mass = std::max(0.001f, body.mass);
    btVector3 inertia(0, 0, 0);
    b.rb->getCollisionShape()->calculateLocalInertia(mass, inertia);
    b.rb->setMassProps(mass, inertia);
  }
  b.rb->updateInertiaTensor();
  if (body.fallsUnderGravity) {
    b.rb->setFlags(b.rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Set after the mass, because Bullet turns the acceleration into a force using it.
    b.rb->setGravity(bullet_.world().getGravity());
  } else {
    // Without this flag, adding the body again would give it the world's gravity back.
    b.rb->setFlags(b.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.rb->setGravity(btVector3(0, 0, 0));
  }
  // The unclamped value is stored, so a mass of 0 does not look changed at every sync.
  b.mass = body.mass;
  b.kinematic = body.movedByCode;
  b.handle.movedByCode = body.movedByCode;
  b.gravity = body.fallsUnderGravity;
  if (kinematicChanged) readdBody(b);
}

void ProxyRegistry::readdBody(BodyRecord& b) {
  bullet_.world().removeRigidBody(b.rb.get());
  bullet_.world().addRigidBody(b.rb.get());
}

void ProxyRegistry::teleport(BodyRecord& b) {
  const SceneObject& o = b.body->object();
  btTransform pose = toBt(o.position(), o.rotation());
  // An unrotated object at (0, 5, 0) with `com` (0, -1, 0) puts the Bullet body at (0, 4, 0).
  // Velocities are left as they are.
  pose.setOrigin(pose * toBt(b.com));
  b.rb->setWorldTransform(pose);
  // A kinematic body keeps its previous place here, from which Bullet derives its velocity.
  if (!b.body->movedByCode) b.rb->setInterpolationWorldTransform(pose);
  // There is no broadphase handle until the body has been added to the world, as on the first call
  // from addBody.
  if (b.rb->getBroadphaseHandle()) bullet_.world().updateSingleAabb(b.rb.get());
  b.revision = chainRevision(&o);
}

void ProxyRegistry::writeBack() {
  for (BodyRecord* b : bodyOrder_) {
    if (b->body->movedByCode) continue;
    SceneObject& o = b->body->object();
    const btTransform& pose = b->rb->getWorldTransform();
    const glm::quat rotation = toGlm(pose.getRotation());
    // The reverse of teleport: the rotated centre of mass is taken off to get the object's own
    // position.
    o.setPose(toGlm(pose.getOrigin()) - rotation * b->com, rotation);
    // Without this the next sync would take Bullet's own move for one made by code and teleport
    // the body.
    b->revision = chainRevision(&o);
  }
}

// ---- lookups --------------------------------------------------------------------------------

ContactSide ProxyRegistry::side(std::uint32_t colliderId, const glm::vec3& point) const {
  ContactSide s;
  auto it = colliders_.find(colliderId);
  if (it == colliders_.end()) return s;
  const ColliderRecord& r = *it->second;
  Collider& c = *r.collider;
  s.object = &c.object();
  s.collider = &c;
  s.body = s.object;
  if (r.mover) {
    s.velocity = static_cast<CharacterMover&>(c).velocity();
  } else if (BodyRecord* b = bodyById(r.ownerId)) {
    s.body = &b->body->object();
    // Spin adds to the speed at the contact point: moving at (5, 0, 0) and turning at (0, 0, 2), a
    // point at arm (1, 0, 0) moves at (5, 2, 0).
    const btVector3 arm = toBt(point) - b->rb->getCenterOfMassPosition();
    s.velocity = toGlm(b->linearBefore + b->angularBefore.cross(arm));
  } else if (r.ownerId) {
    // The owner is a mover: the collider counts as part of it, but its velocity is left at the
    // default.
    if (auto m = colliders_.find(r.ownerId); m != colliders_.end())
      s.body = &m->second->collider->object();
  }
  return s;
}

Collider* ProxyRegistry::collider(std::uint32_t colliderId) const {
  // Null once the collider is removed, so an id may be kept longer than the collider.
  auto it = colliders_.find(colliderId);
  return it == colliders_.end() ? nullptr : it->second->collider;
}

std::optional<WorldBox> ProxyRegistry::boundsOf(const SceneObject& object) const {
  std::optional<WorldBox> box;
  auto add = [&box](const btCollisionObject& o) {
    btVector3 low, high;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), low, high);
    const WorldBox b{toGlm(low), toGlm(high)};
    box = box ? box->including(b) : b;
  };
  auto addBody = [&](std::uint32_t id) {
    if (const BodyRecord* b = bodyById(id)) add(*b->rb);
  };
  // Looks at this object only, not its parents, unlike ownerOf.
  if (auto owner = owners_.find(&object); owner != owners_.end()) {
    if (bodyById(owner->second)) {
      addBody(owner->second);
    } else {
      // A mover: its own collider and those it carries, each a Bullet object of its own.
      for (const ColliderRecord* r : colliderOrder_)
        if (r->object && (r->id == owner->second || r->ownerId == owner->second)) add(*r->object);
    }
  }
  for (const auto& component : object.allComponents()) {
    const auto* c = componentCast<Collider>(component.get());
    if (!c || !c->physicsId()) continue;
    auto it = colliders_.find(c->physicsId());
    if (it == colliders_.end()) continue;
    const ColliderRecord& r = *it->second;
    // A collider inside a body brings in the whole body's box. Adding the same box twice does not
    // change the result.
    if (r.object)
      add(*r.object);
    else if (r.placement == ColliderRecord::Placement::InBody)
      addBody(r.ownerId);
  }
  return box;
}

std::uint32_t ProxyRegistry::ownerOf(const SceneObject& object) const {
  // The nearest owner wins: a body on a child object takes the colliders below it from a body
  // higher up.
  for (const SceneObject* o = &object; o; o = o->parent())
    if (auto it = owners_.find(o); it != owners_.end()) return it->second;
  return 0;
}

ProxyRegistry::BodyRecord* ProxyRegistry::bodyById(std::uint32_t id) const {
  // Bodies and colliders draw ids from one sequence starting at 1, so a mover's id or 0 gives null
  // here, which callers use to tell a body from another owner or none.
  auto it = bodies_.find(id);
  return it == bodies_.end() ? nullptr : it->second.get();
}

}  // namespace blz
