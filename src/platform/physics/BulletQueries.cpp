#include "platform/physics/BulletQueries.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"

namespace blz {

using bullet::toBt;
using bullet::toGlm;

namespace {

int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}

class ClosestRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestRay(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestRayResultCallback(from, to), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    childIndex = childIndexOf(result.m_localShapeInfo);
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
  }
  int childIndex = -1;

 private:
  const QueryFilter& filter_;
};

class AllRays : public btCollisionWorld::RayResultCallback {
 public:
  AllRays(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : from_(from), to_(to), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    BulletQueries::Hit hit;
    hit.object = result.m_collisionObject;
    hit.childIndex = childIndexOf(result.m_localShapeInfo);
    hit.fraction = result.m_hitFraction;
    hit.point = toGlm(from_.lerp(to_, result.m_hitFraction));
    const btVector3 n = normalInWorld
                            ? result.m_hitNormalLocal
                            : hit.object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hit.normal = toGlm(n);
    hits.push_back(hit);
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;  // keep looking along the whole ray
  }
  std::vector<BulletQueries::Hit> hits;

 private:
  btVector3 from_, to_;
  const QueryFilter& filter_;
};

class ClosestSweep : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  ClosestSweep(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestConvexResultCallback(from, to), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    childIndex = childIndexOf(result.m_localShapeInfo);
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
  }
  int childIndex = -1;

 private:
  const QueryFilter& filter_;
};

class Overlaps : public btCollisionWorld::ContactResultCallback {
 public:
  Overlaps(const btCollisionObject& probe, const QueryFilter& filter)
      : probe_(probe), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != &probe_ && filter_.accepts(object);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                           int index0, const btCollisionObjectWrapper* wrap1, int,
                           int index1) override {
    const bool probeFirst = wrap0->getCollisionObject() == &probe_;
    BulletQueries::Hit hit;
    hit.object = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    hit.childIndex = probeFirst ? index1 : index0;
    // The normal is on the second object, pointing at the first.
    hit.normal = toGlm(probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
    hit.point = toGlm(probeFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
    hit.fraction = -point.getDistance();
    hits.push_back(hit);
    return 0;
  }
  std::vector<BulletQueries::Hit> hits;

 private:
  const btCollisionObject& probe_;
  const QueryFilter& filter_;
};

}  // namespace

std::optional<BulletQueries::Hit> BulletQueries::rayClosest(const btCollisionWorld& world,
                                                            const glm::vec3& from,
                                                            const glm::vec3& to,
                                                            const QueryFilter& filter) {
  ClosestRay callback(toBt(from), toBt(to), filter);
  world.rayTest(toBt(from), toBt(to), callback);
  if (!callback.hasHit()) return std::nullopt;
  return Hit{callback.m_collisionObject, callback.childIndex, toGlm(callback.m_hitPointWorld),
             toGlm(callback.m_hitNormalWorld.normalized()), callback.m_closestHitFraction};
}

std::vector<BulletQueries::Hit> BulletQueries::rayAll(const btCollisionWorld& world,
                                                      const glm::vec3& from, const glm::vec3& to,
                                                      const QueryFilter& filter) {
  AllRays callback(toBt(from), toBt(to), filter);
  world.rayTest(toBt(from), toBt(to), callback);
  std::sort(callback.hits.begin(), callback.hits.end(),
            [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
  for (Hit& h : callback.hits)
    if (glm::length(h.normal) > 0) h.normal = glm::normalize(h.normal);
  return callback.hits;
}

std::optional<BulletQueries::Hit> BulletQueries::sweepClosest(
    const btCollisionWorld& world, const btConvexShape& shape, const glm::vec3& from,
    const glm::vec3& to, const glm::quat& rotation, const QueryFilter& filter) {
  const btTransform start = toBt(from, rotation), end = toBt(to, rotation);
  ClosestSweep callback(start.getOrigin(), end.getOrigin(), filter);
  world.convexSweepTest(&shape, start, end, callback);
  if (!callback.hasHit()) return std::nullopt;
  return Hit{callback.m_hitCollisionObject, callback.childIndex, toGlm(callback.m_hitPointWorld),
             toGlm(callback.m_hitNormalWorld.normalized()), callback.m_closestHitFraction};
}

std::vector<BulletQueries::Hit> BulletQueries::overlaps(btCollisionWorld& world,
                                                        btCollisionObject& probe,
                                                        const QueryFilter& filter) {
  Overlaps callback(probe, filter);
  world.contactTest(&probe, callback);
  return callback.hits;
}

}  // namespace blz
