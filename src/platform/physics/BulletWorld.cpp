#include "platform/physics/BulletWorld.h"

namespace blz {

// Bullet's default pools hold 4096 contact manifolds and 4096 collision algorithms, about 4 MB
// touched at start-up for every run; smaller pools are enough for our levels, and Bullet takes
// more from the heap when a pool runs out, so nothing behaves differently.
btDefaultCollisionConstructionInfo BulletWorld::poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

BulletWorld::BulletWorld(const CollisionMatrix& matrix) : filter_(matrix) {
  world_.setGravity(btVector3(0, -9.81f, 0));
  world_.getPairCache()->setOverlapFilterCallback(&filter_);
  // Fixed geometry only changes its bounds when we move it (see updateSingleAabb calls).
  world_.setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() {
  // Whatever is still registered belongs to its owners; just detach it.
  for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i)
    world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
}

void BulletWorld::refreshPairs(btCollisionObject& object) {
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
    world_.getPairCache()->cleanProxyFromPairs(proxy, &dispatcher_);
  world_.updateSingleAabb(&object);
}

}  // namespace blz
