#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/physics/BulletQueries.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/ContactDispatch.h"
#include "platform/physics/ParticleCollisions.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/WorldBox.h"

class btDiscreteDynamicsWorld;

namespace blz {

class BulletWorld;
class Collider;
class ContactTracker;
class Engine;
class ParticleSource;
class ProxyRegistry;
class RigidBody;
class SceneObject;

// The physics of one run, on Bullet. Each fixed step (after the physics-step hooks) it brings
// Bullet up to date with the scene (new colliders, poses set from code), advances exactly one
// step, moves the objects of dynamic bodies, sends trigger and collision enter / stay / leave
// to the behaviours of both sides, then moves colliding particles and sends their hits.
// Colliders and bodies join it as they are enabled; the first one installs it in the engine
// (install it up front in programs that add systems during a frame).
class PhysicsWorld : public EngineSystem {
 public:
  // Rays without a length stop here: further than any level reaches.
  static constexpr float kMaxRayDistance = 10000;
  // Solid colliders touch from this gap on (metres), as soon as Bullet starts to act on the
  // contact, so an enter still carries the speed of the impact. Triggers need a real overlap.
  static constexpr float kContactGap = 0.05f;

  PhysicsWorld();
  ~PhysicsWorld() override;

  // The engine's physics world, installed on first use.
  static PhysicsWorld& of(Engine& engine);

  CollisionMatrix& layers() { return layers_; }
  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  // Queries. They see the scene as it is now, colliders added or moved this frame included (a
  // collider's changed settings from the next step on, see Collider). Direction need not be
  // unit length; triggers are ignored unless asked for.
  std::optional<RayHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                float maxDistance = kMaxRayDistance, LayerMask mask = kAllLayers,
                                TriggerHits triggers = TriggerHits::Ignore);
  // Every hit along the ray, nearest first.
  std::vector<RayHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                 float maxDistance = kMaxRayDistance, LayerMask mask = kAllLayers,
                                 TriggerHits triggers = TriggerHits::Ignore);
  // The colliders that overlap a sphere, each once.
  std::vector<Ref<Collider>> overlapSphere(const glm::vec3& center, float radius,
                                           LayerMask mask = kAllLayers,
                                           TriggerHits triggers = TriggerHits::Ignore);

  // The same without bringing the world up to date first: for code that runs inside a world
  // step (a vehicle's wheel rays) or right after one.
  std::optional<RayHit> castSegment(const glm::vec3& from, const glm::vec3& to,
                                    const QueryFilter& filter) const;
  // A sphere of `radius` swept from `from` to `to`: the first collider it touches, `distance`
  // being how far its centre travelled.
  std::optional<RayHit> castSphere(const glm::vec3& from, const glm::vec3& to, float radius,
                                   const QueryFilter& filter) const;
  // castSegment for each of many short paths close together (a particle system's step).
  std::vector<std::optional<RayHit>> castPaths(const std::vector<ParticleCollisions::Path>& paths,
                                               const QueryFilter& filter) const;
  // Brings Bullet up to date with the scene now (the queries above do it themselves): what
  // moved, what is new and what colliderChanged named; other changes of collider and body
  // settings wait for the next step.
  void prepareQueries();
  // A collider's shape was changed through a setter: the next query sees it.
  void colliderChanged(const Collider& collider);

  // The box round every collider that a ray may name as the object's or its body's: its own,
  // the solid ones of the body it carries, or all that its mover carries (a trigger its body
  // carries on another object is left out), as Bullet holds them: prepareQueries first when
  // something may have moved since the last query. Nullopt when it has none. A ray that
  // misses the box hits none of them.
  std::optional<WorldBox> boundsOf(const SceneObject& object) const;
  // The body or mover carrying the object's colliders, for QueryFilter::ignoreOwner (0: none).
  std::uint32_t ownerOf(const SceneObject& object) const;
  // Who a contact or query result stands for.
  RayHit describe(const void* collisionObject, int childIndex) const;

  // Registration, from the components' enable and disable hooks.
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addBody(RigidBody& body);
  void removeBody(RigidBody& body);
  void addParticleSource(ParticleSource& source);
  void removeParticleSource(ParticleSource& source);

  // Bullet itself, for the vehicle module (actions, ray-cast vehicles).
  btDiscreteDynamicsWorld& bullet();
  // Sends a character mover's own contacts with solid colliders (it finds them by sweeping,
  // not in the world step); `normal` points from the other collider towards the mover.
  void moverContact(ContactPhase phase, std::uint32_t moverId, std::uint32_t otherId,
                    const glm::vec3& point, const glm::vec3& normal);

  // Counters, for tests and benchmarks.
  std::size_t colliderCount() const;
  std::size_t bodyCount() const;
  std::size_t contactPairCount() const;
  std::uint64_t stepCount() const { return steps_; }

  void physicsStep(Engine& engine, double step) override;
  void sceneUnloading(Engine& engine) override;
  void sceneBuilt(Engine& engine) override;

 private:
  void collectContacts();
  std::optional<RayHit> found(const std::optional<BulletQueries::Hit>& hit, float length) const;

  CollisionMatrix layers_;
  std::unique_ptr<BulletWorld> bullet_;
  std::unique_ptr<ProxyRegistry> proxies_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<ParticleCollisions> particles_;
  bool unloading_ = false;
  std::uint64_t steps_ = 0;
};

}  // namespace blz
