#pragma once

#include <cstdint>

#include "platform/physics/CollisionHandle.h"
#include "platform/physics/CollisionMatrix.h"

class btCollisionObject;

namespace blz {

enum class TriggerHits { Ignore, Include };
// Whether what moves during play (bodies, movers and what rides on them) is hit, or only the
// level's fixed geometry.
enum class MovingHits { Include, Ignore };

// What a ray cast, sweep or overlap test may hit.
struct QueryFilter {
  LayerMask mask = kAllLayers;
  TriggerHits triggers = TriggerHits::Ignore;
  std::uint32_t ignoreOwner = 0;  // a body or mover whose colliders are skipped
  MovingHits moving = MovingHits::Include;

  bool accepts(const CollisionHandle& h) const {
    if (h.empty() || (mask & layerBit(h.layer)) == 0) return false;
    if (h.trigger() && triggers == TriggerHits::Ignore) return false;
    if (h.moving() && moving == MovingHits::Ignore) return false;
    return ignoreOwner == 0 || h.ownerId != ignoreOwner;
  }
  bool accepts(const btCollisionObject* object) const;
};

}  // namespace blz
