#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/PoseWatcher.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionHandle.h"
#include "platform/physics/ContactSide.h"
#include "platform/physics/WorldBox.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;
class btSphereShape;

namespace blz {

class BulletWorld;
class RigidBody;
class SceneObject;

// Keeps Bullet's collision objects in step with the scene: one object per fixed collider,
// trigger and character mover, one rigid body per RigidBody holding a compound of the solid
// colliders on its object and below it. Components register as they are enabled; the Bullet
// side is built or rebuilt lazily by sync(), which also carries over poses set from code.
// It watches the objects it mirrors, so a query between steps looks only at what moved (and at
// the bodies' settings).
class ProxyRegistry : public PoseWatcher {
 public:
  explicit ProxyRegistry(BulletWorld& bullet);
  ~ProxyRegistry();
  ProxyRegistry(const ProxyRegistry&) = delete;
  ProxyRegistry& operator=(const ProxyRegistry&) = delete;

  void addCollider(Collider& collider);
  // Takes the collider out at once; returns how contacts saw it, for its leave callbacks.
  ContactSide removeCollider(Collider& collider);
  void addBody(RigidBody& body);
  void removeBody(RigidBody& body);

  // Before a query: new and moved colliders and those marked changed, teleports, body settings.
  // Other changes to a collider's fields wait for the next step, as Collider promises.
  void sync();
  // Before a world step of `step` seconds: every collider and body, and the bodies' drag.
  void syncForStep(float step);
  // A collider's shape changed through a setter: the next query sees it.
  void markChanged(const Collider& collider);
  // After a step: dynamic bodies move their objects.
  void writeBack();

  ContactSide side(std::uint32_t colliderId, const glm::vec3& point) const;
  Collider* collider(std::uint32_t colliderId) const;
  // The box round the Bullet objects of the object's own colliders, of the body it carries (its
  // solid colliders) or of its mover and all the mover carries; nullopt when there are none.
  std::optional<WorldBox> boundsOf(const SceneObject& object) const;
  // The body or mover that carries the object's colliders (0 for none).
  std::uint32_t ownerOf(const SceneObject& object) const;
  std::size_t colliderCount() const { return colliderOrder_.size(); }
  std::size_t bodyCount() const { return bodyOrder_.size(); }

 private:
  struct BodyRecord;
  struct ColliderRecord;

  std::uint32_t nextId() { return ++lastId_; }
  void poseChanged(const SceneObject& object) override;
  void watch(ColliderRecord& record);
  void unwatch(ColliderRecord& record);
  void markMoved(ColliderRecord& record);
  void syncAll();
  void syncMoved();
  void syncCollider(ColliderRecord& record);
  void place(ColliderRecord& record);
  void unplace(ColliderRecord& record);
  void placeOwn(ColliderRecord& record);
  void moveOwn(ColliderRecord& record);
  bool mayHaveChanged(const BodyRecord& body) const;
  void syncBody(BodyRecord& body);
  void prepareStep(BodyRecord& body, float step);
  void rebuildCompound(BodyRecord& body);
  void applyMass(BodyRecord& body);
  void readdBody(BodyRecord& body);
  void teleport(BodyRecord& body);
  BodyRecord* bodyById(std::uint32_t id) const;

  BulletWorld& bullet_;
  std::uint32_t lastId_ = 0;
  std::unordered_map<std::uint32_t, std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<ColliderRecord*> colliderOrder_;  // registration order, for fixed iteration
  std::unordered_map<std::uint32_t, std::unique_ptr<BodyRecord>> bodies_;
  std::vector<BodyRecord*> bodyOrder_;
  // Objects that carry a body or a mover, and its id.
  std::unordered_map<const SceneObject*, std::uint32_t> owners_;
  bool ownersChanged_ = false;
  // The colliders on each watched object, and the bodies.
  std::unordered_map<const SceneObject*, std::vector<ColliderRecord*>> watched_;
  std::unordered_map<const SceneObject*, std::vector<BodyRecord*>> watchedBodies_;
  // Colliders that moved (or are new or marked changed) since the last sync, as they came.
  std::vector<std::uint32_t> movedColliders_;
  // Shapes a compound may still point at until its next rebuild.
  std::vector<std::unique_ptr<ColliderShape>> retired_;
};

}  // namespace blz
