#pragma once

#include <cstdint>

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include "platform/physics/QueryFilter.h"

class btCollisionWorld;

namespace blz {

// The wheel rays of a truck: they skip trigger volumes and the truck's own colliders, and they
// read a ground steeper than `maxGroundSlope` (the face of a kerb, the seam between two boxes)
// as that slope at most. Bullet divides the spring force by the cosine between ray and ground
// normal and pushes along the normal, so a near-vertical hit gives a standing truck a violent
// shove; capping the slope keeps the push sane.
class VehicleRaycaster : public btVehicleRaycaster {
 public:
  VehicleRaycaster(const btCollisionWorld& world, std::uint32_t ownBody);

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

  static constexpr float kMaxGroundSlopeCos = 0.7f;  // about 45 degrees

 private:
  const btCollisionWorld& world_;
  QueryFilter filter_;
};

}  // namespace blz
