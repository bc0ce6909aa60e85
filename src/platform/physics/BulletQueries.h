#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/QueryFilter.h"

class btCollisionObject;
class btCollisionWorld;
class btConvexShape;

namespace blz {

// Ray casts, sweeps and overlap tests straight on Bullet, filtered through a QueryFilter (which
// is how trigger volumes are kept out). They do not bring the world up to date first; the
// physics world does that before calling them from game code.
class BulletQueries {
 public:
  struct Hit {
    const btCollisionObject* object = nullptr;
    int childIndex = -1;  // the child of a compound, else -1
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float fraction = 0;  // along the ray or sweep, 0..1
  };

  static std::optional<Hit> rayClosest(const btCollisionWorld& world, const glm::vec3& from,
                                       const glm::vec3& to, const QueryFilter& filter);
  struct Segment {
    glm::vec3 from, to;
  };
  // rayClosest for each of many short segments close together (a particle system's step): one
  // look through the broadphase for the box round them all, then each segment against what it
  // found, in the broadphase's own order, so every answer is the one rayClosest gives.
  static std::vector<std::optional<Hit>> rayClosestEach(const btCollisionWorld& world,
                                                        std::span<const Segment> segments,
                                                        const QueryFilter& filter);
  static std::vector<Hit> rayAll(const btCollisionWorld& world, const glm::vec3& from,
                                 const glm::vec3& to, const QueryFilter& filter);
  static std::optional<Hit> sweepClosest(const btCollisionWorld& world, const btConvexShape& shape,
                                         const glm::vec3& from, const glm::vec3& to,
                                         const glm::quat& rotation, const QueryFilter& filter);
  // Everything the probe overlaps; each hit's normal points from the other object towards the
  // probe and `fraction` holds the penetration depth (positive when overlapping).
  static std::vector<Hit> overlaps(btCollisionWorld& world, btCollisionObject& probe,
                                   const QueryFilter& filter);
};

}  // namespace blz
