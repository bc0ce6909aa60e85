#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/CollisionFilter.h"

namespace blz {

// The Bullet objects behind one physics world, built and torn down in the right order.
class BulletWorld {
 public:
  explicit BulletWorld(const CollisionMatrix& matrix);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& world() { return world_; }
  const btDiscreteDynamicsWorld& world() const { return world_; }
  btCollisionDispatcher& dispatcher() { return dispatcher_; }
  const CollisionFilter& filter() const { return filter_; }

  // Makes Bullet forget the pairs of an object whose shape or filter changed.
  void refreshPairs(btCollisionObject& object);

 private:
  static btDefaultCollisionConstructionInfo poolSizes();

  btDefaultCollisionConfiguration configuration_{poolSizes()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  CollisionFilter filter_;
};

}  // namespace blz
