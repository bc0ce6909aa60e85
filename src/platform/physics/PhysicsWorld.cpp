/*
 * Runs the physics step and answers spatial queries, joining the Bullet world, the proxy registry,
 * the contact tracker and the particle collisions. A step syncs the proxies, simulates, writes
 * poses back, gathers contacts, sends their callbacks and then moves particles. Collider ids are
 * the common currency: Bullet objects lead to ids through their handles, and the registry turns
 * ids into the objects and velocities that callbacks and hits report. The public ray and overlap
 * queries sync the proxies first, while the const cast helpers use the world as it stands.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletQueries.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/ParticleCollisions.h"
#include "platform/physics/ProxyRegistry.h"

namespace blz {

using bullet::toBt;
using bullet::toGlm;

namespace {
const CollisionHandle* handleOf(const btCollisionObject* object) {
  return object ? static_cast<const CollisionHandle*>(object->getUserPointer()) : nullptr;
}
}  // namespace

// The registry is given a reference to the Bullet world, so bullet_ has to be initialised before
// proxies_.
PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<BulletWorld>(layers_)),
      proxies_(std::make_unique<ProxyRegistry>(*bullet_)),
      contacts_(std::make_unique<ContactTracker>()),
      particles_(std::make_unique<ParticleCollisions>()) {}

// Defaulted here, where the types held by the unique_ptrs are complete; their deleters need that.
PhysicsWorld::~PhysicsWorld() = default;

// Finds the engine's physics world or adds one on first use, so callers need not set it up.
PhysicsWorld& PhysicsWorld::of(Engine& engine) {
  if (auto* world = engine.system<PhysicsWorld>()) return *world;
  return engine.addSystem(std::make_unique<PhysicsWorld>());
}

glm::vec3 PhysicsWorld::gravity() const {
  return toGlm(bullet_->world().getGravity());
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  bullet_->world().setGravity(toBt(gravity));
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
  return bullet_->world();
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::physicsStep(Engine& /*engine*/, double step) {
  const float seconds = static_cast<float>(step);
  proxies_->syncForStep(seconds);
  // With 0 substeps Bullet advances by exactly the time given, in one go, instead of cutting it
  // into its own fixed steps and interpolating.
  bullet_->world().stepSimulation(seconds, 0);
  ++steps_;
  proxies_->writeBack();
  collectContacts();
  // Callbacks start only after poses are written back and the manifolds have been read to the end,
  // so a callback that removes a collider cannot disturb the loop in collectContacts.
  contacts_->deliver(
      [this](std::uint32_t id, const glm::vec3& p) { return proxies_->side(id, p); });
  particles_->step(
      seconds,
      [this](const std::vector<ParticleCollisions::Path>& paths, const QueryFilter& filter) {
        return castPaths(paths, filter);
      },
      [this](const SceneObject& object) { return proxies_->ownerOf(object); });
}

void PhysicsWorld::collectContacts() {
  // Has to come before the touches: pairs not touched under the new step number are the ones
  // deliver reports as left.
  contacts_->beginStep();
  btDispatcher& dispatcher = bullet_->dispatcher();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const CollisionHandle* a = handleOf(m->getBody0());
    const CollisionHandle* b = handleOf(m->getBody1());
    if (!a || !b) continue;
    const bool trigger = a->trigger() || b->trigger();
    // Bullet keeps points for shapes that are near but still apart, with a positive distance. A
    // trigger counts only from distance 0 down, while solid pairs count up to kContactGap, so
    // resting bodies that hover slightly apart stay in contact.
    const float limit = trigger ? 0 : kContactGap;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      if (p.getDistance() > limit) continue;
      // The indices pick the child of a compound, so contacts are tracked per collider and not per
      // body. Bullet's normal on B points towards A, which is the direction touch expects.
      contacts_->touch(a->colliderAt(p.m_index0), b->colliderAt(p.m_index1), trigger,
                       toGlm(p.getPositionWorldOnB()), toGlm(p.m_normalWorldOnB));
    }
  }
}

void PhysicsWorld::sceneUnloading(Engine& /*engine*/) {
  // While this is set, removeCollider drops contact pairs without leave callbacks, so scripts hear
  // nothing as the scene is torn down.
  unloading_ = true;
}

void PhysicsWorld::sceneBuilt(Engine& /*engine*/) {
  unloading_ = false;
}

// ---- registration ---------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
  proxies_->addCollider(collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
  // The id is read before the registry lets the collider go, since the tracker still needs it to
  // find the pairs. An id of 0 means it is not registered, which makes a second removal harmless.
  const std::uint32_t id = collider.physicsId();
  if (!id) return;
  // The registry hands back the collider's side as it was, because the id can no longer be looked
  // up when the leave callbacks go out.
  const ContactSide seen = proxies_->removeCollider(collider);
  contacts_->forget(
      id, seen,
      [this](std::uint32_t other, const glm::vec3& p) { return proxies_->side(other, p); },
      unloading_);
}

void PhysicsWorld::addBody(RigidBody& body) {
  proxies_->addBody(body);
}

void PhysicsWorld::removeBody(RigidBody& body) {
  proxies_->removeBody(body);
}

void PhysicsWorld::addParticleSource(ParticleSource& source) {
  particles_->add(source);
}

void PhysicsWorld::removeParticleSource(ParticleSource& source) {
  particles_->remove(source);
}

// Sends a mover's contact straight to both sides, past the tracker, so the caller keeps track of
// the phases. `normal` points from the other collider towards the mover.
void PhysicsWorld::moverContact(ContactPhase phase, std::uint32_t moverId, std::uint32_t otherId,
                                const glm::vec3& point, const glm::vec3& normal) {
  // Both sides are resolved before either callback, so the second one still gets its data if the
  // first changes the world.
  const ContactSide mover = proxies_->side(moverId, point);
  const ContactSide other = proxies_->side(otherId, point);
  if (!mover.collider || !other.collider) return;
  ContactDispatch::collision(phase, mover, other, point, normal);
  ContactDispatch::collision(phase, other, mover, point, -normal);
}

std::size_t PhysicsWorld::colliderCount() const {
  return proxies_->colliderCount();
}
std::size_t PhysicsWorld::bodyCount() const {
  return proxies_->bodyCount();
}
std::size_t PhysicsWorld::contactPairCount() const {
  return contacts_->pairCount();
}
std::uint32_t PhysicsWorld::ownerOf(const SceneObject& object) const {
  return proxies_->ownerOf(object);
}
std::optional<WorldBox> PhysicsWorld::boundsOf(const SceneObject& object) const {
  return proxies_->boundsOf(object);
}

// ---- queries --------------------------------------------------------------------------------

void PhysicsWorld::prepareQueries() {
  // Brings the proxies up to date with changes made since the last step, so a query sees them
  // without waiting for the next one.
  proxies_->sync();
}

void PhysicsWorld::colliderChanged(const Collider& collider) {
  proxies_->markChanged(collider);
}

// Fills in only who was hit; the callers add point, normal and distance. A missing handle leaves
// the collider empty, which they take as no hit.
RayHit PhysicsWorld::describe(const void* collisionObject, int childIndex) const {
  RayHit hit;
  const CollisionHandle* h = handleOf(static_cast<const btCollisionObject*>(collisionObject));
  if (!h) return hit;
  // The point matters only for the side's velocity, which a RayHit does not take, so zero will do.
  const ContactSide side = proxies_->side(h->colliderAt(childIndex), glm::vec3(0));
  hit.object = side.object;
  hit.body = side.body;
  hit.collider = side.collider;
  return hit;
}

std::optional<RayHit> PhysicsWorld::found(const std::optional<BulletQueries::Hit>& found,
                                          float length) const {
  if (!found) return std::nullopt;
  RayHit hit = describe(found->object, found->childIndex);
  if (!hit.collider) return std::nullopt;
  hit.point = found->point;
  hit.normal = found->normal;
  // Bullet reports how far along the segment the hit lies, from 0 to 1: fraction 0.25 on a length
  // of 8 gives distance 2.
  hit.distance = found->fraction * length;
  return hit;
}

// Does not sync the proxies; callers outside the step call prepareQueries first, as raycast does.
std::optional<RayHit> PhysicsWorld::castSegment(const glm::vec3& from, const glm::vec3& to,
                                                const QueryFilter& filter) const {
  return found(BulletQueries::rayClosest(bullet_->world(), from, to, filter),
               glm::length(to - from));
}

// Casts the paths as one batch and answers by index: hits[i] belongs to paths[i], and a miss stays
// an empty optional so the positions hold.
std::vector<std::optional<RayHit>> PhysicsWorld::castPaths(
    const std::vector<ParticleCollisions::Path>& paths, const QueryFilter& filter) const {
  std::vector<BulletQueries::Segment> segments;
  segments.reserve(paths.size());
  for (const auto& p : paths) segments.push_back({p.from, p.to});
  const auto each = BulletQueries::rayClosestEach(bullet_->world(), segments, filter);
  std::vector<std::optional<RayHit>> hits(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i)
    hits[i] = found(each[i], glm::length(paths[i].to - paths[i].from));
  return hits;
}

std::optional<RayHit> PhysicsWorld::castSphere(const glm::vec3& from, const glm::vec3& to,
                                               float radius, const QueryFilter& filter) const {
  // A sphere without size is a plain ray.
  if (radius <= 0) return castSegment(from, to, filter);
  // A sweep this short has no usable direction and counts as no hit, even if the sphere already
  // overlaps something.
  if (glm::length(to - from) < 1e-4f) return std::nullopt;
  const btSphereShape sphere(radius);
  return found(BulletQueries::sweepClosest(bullet_->world(), sphere, from, to,
                                           glm::quat(1, 0, 0, 0), filter),
               glm::length(to - from));
}

std::optional<RayHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, LayerMask mask,
                                            TriggerHits triggers) {
  const float length = glm::length(direction);
  // A zero direction would divide by zero below.
  if (length <= 0 || maxDistance <= 0) return std::nullopt;
  prepareQueries();
  // The direction's length does not scale the reach: direction (0, 0, 2) with maxDistance 10 ends
  // 10 units away, unless kMaxRayDistance is smaller.
  const glm::vec3 to = origin + direction / length * std::min(maxDistance, kMaxRayDistance);
  return castSegment(origin, to, QueryFilter{mask, triggers, 0});
}

std::vector<RayHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance, LayerMask mask,
                                             TriggerHits triggers) {
  std::vector<RayHit> hits;
  const float length = glm::length(direction);
  if (length <= 0 || maxDistance <= 0) return hits;
  prepareQueries();
  const float reach = std::min(maxDistance, kMaxRayDistance);
  const glm::vec3 to = origin + direction / length * reach;
  for (const auto& found :
       BulletQueries::rayAll(bullet_->world(), origin, to, QueryFilter{mask, triggers, 0})) {
    RayHit hit = describe(found.object, found.childIndex);
    if (!hit.collider) continue;
    hit.point = found.point;
    hit.normal = found.normal;
    // `reach` is the length of the segment that was cast, after the cap, so the fraction has to be
    // scaled by it and not by maxDistance.
    hit.distance = found.fraction * reach;
    hits.push_back(std::move(hit));
  }
  return hits;
}

std::vector<Ref<Collider>> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius,
                                                       LayerMask mask, TriggerHits triggers) {
  std::vector<Ref<Collider>> found;
  if (radius <= 0) return found;
  prepareQueries();
  btSphereShape sphere(radius);
  // A temporary object that is never added to the world. It keeps a pointer to the sphere, which
  // is declared first and so outlives it.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(toBt(center, glm::quat(1, 0, 0, 0)));
  for (const auto& hit :
       BulletQueries::overlaps(bullet_->world(), probe, QueryFilter{mask, triggers, 0})) {
    RayHit who = describe(hit.object, hit.childIndex);
    // Several hits can lead to the same collider; it is listed once, at its first place.
    if (who.collider && std::find(found.begin(), found.end(), who.collider) == found.end())
      found.push_back(who.collider);
  }
  return found;
}

}  // namespace blz
