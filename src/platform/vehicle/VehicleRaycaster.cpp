/*
 * Answers Bullet's wheel rays with the closest hit the filter lets through, and limits how far the
 * reported normal may lean away from the ray. A miss returns null and leaves the result untouched.
 */
#include "platform/vehicle/VehicleRaycaster.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletQueries.h"

namespace blz {

VehicleRaycaster::VehicleRaycaster(const btCollisionWorld& world, std::uint32_t ownBody)
    : world_(world) {
  filter_.ignoreOwner = ownBody;
}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
  const auto hit =
      BulletQueries::rayClosest(world_, bullet::toGlm(from), bullet::toGlm(to), filter_);
  if (!hit) return nullptr;
  btVector3 normal = bullet::toBt(hit->normal);
  const btVector3 up = (from - to).normalized();
  // Cosine between the normal and the reversed ray. At 0.5 (60 degrees) the normal is rebuilt as
  // 0.7 along the ray and about 0.714 across it, which keeps its length at 1.
  const btScalar along = normal.dot(up);
  if (along < kMaxGroundSlopeCos) {
    // Tilt the normal towards the ray until it makes the largest slope we accept.
    btVector3 across = normal - up * along;
    // A normal parallel to the ray has no sideways part, and normalizing a zero vector would
    // divide by zero.
    across = across.fuzzyZero() ? btVector3(0, 0, 0) : across.normalized();
    normal =
        up * kMaxGroundSlopeCos + across * std::sqrt(1 - kMaxGroundSlopeCos * kMaxGroundSlopeCos);
  }
  result.m_hitPointInWorld = bullet::toBt(hit->point);
  result.m_hitNormalInWorld = normal;
  result.m_distFraction = hit->fraction;
  return const_cast<btCollisionObject*>(hit->object);
}

}  // namespace blz
