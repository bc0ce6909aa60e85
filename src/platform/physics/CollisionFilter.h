#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "platform/physics/CollisionHandle.h"
#include "platform/physics/CollisionMatrix.h"

namespace blz {

// Decides which pairs of collision objects Bullet examines at all: the layers must collide, at
// least one side must move, and parts of the same body never meet. Level geometry never meets
// level geometry, nor a body moved by code (neither would push the other, so such a pair would
// only cost narrow-phase work every step), two triggers never meet, and a character mover
// resolves fixed geometry by its own sweeps.
class CollisionFilter : public btOverlapFilterCallback {
 public:
  explicit CollisionFilter(const CollisionMatrix& matrix) : matrix_(matrix) {}

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  bool pairAllowed(const CollisionHandle& a, const CollisionHandle& b) const;

 private:
  const CollisionMatrix& matrix_;
};

}  // namespace blz
