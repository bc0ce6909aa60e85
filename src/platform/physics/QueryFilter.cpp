/*
 * Judges a raw Bullet object by the CollisionHandle in its user pointer; a null object or handle
 * is refused.
 */
#include "platform/physics/QueryFilter.h"

#include <btBulletDynamicsCommon.h>

namespace blz {

bool QueryFilter::accepts(const btCollisionObject* object) const {
  const auto* handle =
      static_cast<const CollisionHandle*>(object ? object->getUserPointer() : nullptr);
  return handle && accepts(*handle);
}

}  // namespace blz
