/*
 * Rules on a pair of collision objects by reading the handle each one carries as its user pointer.
 * Bullet calls needBroadphaseCollision, which unwraps both proxies and leaves the verdict to
 * pairAllowed. That runs a chain of rejections, symmetric in its two arguments, and only pairs
 * that pass them all are looked up in the layer matrix.
 */
#include "platform/physics/CollisionFilter.h"

#include <btBulletDynamicsCommon.h>

namespace blz {

namespace {
const CollisionHandle* handleOf(const btBroadphaseProxy* proxy) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return object ? static_cast<const CollisionHandle*>(object->getUserPointer()) : nullptr;
}

// Tests one direction only, so pairAllowed calls it both ways round. A Trigger is neither kind
// tested here, so movers still meet triggers.
bool moverSkips(const CollisionHandle& mover, const CollisionHandle& other) {
  return mover.kind == CollisionHandle::Kind::Mover &&
         (other.kind == CollisionHandle::Kind::Mover ||
          (other.kind == CollisionHandle::Kind::Static && other.ownerId == 0));
}

// Level geometry, or a body moved by code: a contact between two of these pushes neither.
bool pushedByNothing(const CollisionHandle& h) {
  return (h.kind == CollisionHandle::Kind::Body && h.movedByCode) ||
         (h.kind == CollisionHandle::Kind::Static && h.ownerId == 0);
}
}  // namespace

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                              btBroadphaseProxy* proxy1) const {
  const CollisionHandle* a = handleOf(proxy0);
  const CollisionHandle* b = handleOf(proxy1);
  if (!a || !b) return false;
  return pairAllowed(*a, *b);
}

bool CollisionFilter::pairAllowed(const CollisionHandle& a, const CollisionHandle& b) const {
  if (!a.moving() && !b.moving()) return false;
  if (a.empty() || b.empty()) return false;
  // Owner 0 means no owner, so two zeros are not the same body.
  if (a.ownerId != 0 && a.ownerId == b.ownerId) return false;
  if (a.trigger() && b.trigger()) return false;
  if (moverSkips(a, b) || moverSkips(b, a)) return false;
  if (pushedByNothing(a) && pushedByNothing(b)) return false;
  return matrix_.collide(a.layer, b.layer);
}

}  // namespace blz
