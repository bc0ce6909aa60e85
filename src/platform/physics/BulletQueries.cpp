/*
 * Answers ray, sweep and overlap questions on a Bullet world by giving Bullet callbacks that ask
 * the QueryFilter about each object and turn what is found into Hit values. Rays go through
 * ExactRays, which takes objects from the broadphase or from a gathered list, works out single
 * boxes itself and leaves other shapes to Bullet; both paths report to the same callback. Sweeps
 * and overlaps use Bullet's own tests throughout. The callbacks keep references to the filter, and
 * live only as long as one query.
 */
#include "platform/physics/BulletQueries.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"

namespace blz {

using bullet::toBt;
using bullet::toGlm;

namespace {

// Bullet marks a hit on a compound's child with shape part -1 and puts the child's index in the
// triangle field. A missing info, or a real part number from a triangle mesh, gives -1.
int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}

// Keeps the nearest hit through Bullet's base class and adds the child index, which the base does
// not store. The filter takes the place of Bullet's own group and mask test.
class ClosestRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestRay(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestRayResultCallback(from, to), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    // The shape info may live only for the length of this call, so the index is copied out now.
    // Each result passed in is at least as near as the last, so overwriting keeps the index in
    // step with the object the base stores.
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
    // The fraction runs over the whole segment: from x = 0 to x = 10, a fraction of 0.25 gives the
    // point x = 2.5.
    hit.point = toGlm(from_.lerp(to_, result.m_hitFraction));
    // A normal not yet in world space is turned by the object's rotation alone, since a direction
    // has no position to move.
    const btVector3 n = normalInWorld
                            ? result.m_hitNormalLocal
                            : hit.object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hit.normal = toGlm(n);
    hits.push_back(hit);
    // The base class's hasHit looks at this member, so it is set even though the answers are in
    // the list.
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;  // keep looking along the whole ray
  }
  std::vector<BulletQueries::Hit> hits;

 private:
  btVector3 from_, to_;
  const QueryFilter& filter_;
};

// The sweep's counterpart of ClosestRay: the base keeps the nearest contact, and the child index
// is saved beside it.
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
    // The probe may itself be in the world, and must not be reported as overlapping itself.
    return object != &probe_ && filter_.accepts(object);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                           int index0, const btCollisionObjectWrapper* wrap1, int,
                           int index1) override {
    // Bullet may pass the pair in either order, so the side the probe is on decides which object,
    // index, point and normal sign belong to the other one.
    const bool probeFirst = wrap0->getCollisionObject() == &probe_;
    BulletQueries::Hit hit;
    hit.object = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    hit.childIndex = probeFirst ? index1 : index0;
    // The normal is on the second object, pointing at the first.
    hit.normal = toGlm(probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
    hit.point = toGlm(probeFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
    // Bullet's distance is negative when shapes penetrate, so -0.05 becomes a depth of 0.05.
    hit.fraction = -point.getDistance();
    hits.push_back(hit);
    return 0;
  }
  std::vector<BulletQueries::Hit> hits;

 private:
  const btCollisionObject& probe_;
  const QueryFilter& filter_;
};

// Where a segment (0..1) enters an oriented box, and the normal of the face it enters by; none
// when it misses or starts inside.
std::optional<std::pair<btScalar, btVector3>> enterBox(const btVector3& from, const btVector3& to,
                                                       const btTransform& box,
                                                       const btVector3& half) {
  // In the box's own frame its faces line up with the axes, so each axis can be tested alone. The
  // direction is left unnormalised, which makes the results fractions of the segment and not
  // metres.
  const btTransform toBox = box.inverse();
  const btVector3 a = toBox * from, d = toBox * to - a;
  btScalar enter = 0, leave = 1, sign = 0;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces, the segment never crosses them: outside them it misses,
    // between them this axis sets no limit. This also avoids dividing by almost zero.
    if (std::abs(d[i]) < 1e-12f) {
      if (a[i] < -half[i] || a[i] > half[i]) return std::nullopt;
      continue;
    }
    // With half size 1, a start at -3 and a step of 10, near is 0.2 and far 0.4, entering by the
    // low face. From 3 with a step of -10 the two come out as 0.4 and 0.2, so they are swapped and
    // the high face is the one entered.
    btScalar near = (-half[i] - a[i]) / d[i], far = (half[i] - a[i]) / d[i];
    btScalar face = -1;  // moving up the axis, it enters by the low face
    if (near > far) {
      std::swap(near, far);
      face = 1;
    }
    // The last face to be crossed is where the segment gets inside, so the largest near wins and
    // names the normal's axis.
    if (near > enter) {
      enter = near;
      axis = i;
      sign = face;
    }
    leave = std::min(leave, far);
    // Leaving one pair of faces before entering another is a miss. As leave starts at 1, this also
    // rejects a box beyond the segment's end, and a negative far rejects one behind its start.
    if (enter > leave) return std::nullopt;
  }
  // No near was above 0, so the segment starts inside the box or right on its surface, and there
  // is no face to enter by.
  if (axis < 0) return std::nullopt;
  btVector3 normal(0, 0, 0);
  normal[axis] = sign;
  return std::pair{enter, box.getBasis() * normal};
}

// Bullet's ray test with boxes (most level pieces, whatever their size) answered exactly by a
// slab test: its own convex ray cast loses centimetres on a large ground box, enough to make a
// truck's springs jitter, and is slower.
class ExactRays : public btBroadphaseRayCallback {
 public:
  ExactRays(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
      : from_(from), to_(to), result_(result) {
    fromT_.setIdentity();
    fromT_.setOrigin(from);
    toT_.setIdentity();
    toT_.setOrigin(to);
    btVector3 direction = to - from;
    direction.normalize();
    for (int i = 0; i < 3; ++i) {
      // The broadphase reads these inherited members to walk its tree, so they must be filled
      // before rayTest. A zero component gets a huge inverse in place of a division by zero.
      m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // The length of the segment, as direction is a unit vector: from the origin to (3, 4, 0) it is
    // 5.
    m_lambda_max = direction.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at fraction 0, so every later object is turned away, and
    // the run over gathered candidates stops at this false.
    if (result_.m_closestHitFraction == 0) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    btTransform at = object->getWorldTransform();
    int child = -1;
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      // A compound holding a single box is treated as that box placed by both transforms, object
      // first and then child. Child index 0 is kept so the hit still names the child.
      if (compound->getNumChildShapes() == 1 &&
          compound->getChildShape(0)->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        at = at * compound->getChildTransform(0);
        shape = compound->getChildShape(0);
        child = 0;
      }
    }
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
      // Passes the object's full shape and transform, not the local copies, so that Bullet walks a
      // compound's children itself.
      btCollisionWorld::rayTestSingle(fromT_, toT_, object, object->getCollisionShape(),
                                      object->getWorldTransform(), result_);
      return true;
    }
    const auto hit =
        enterBox(from_, to_, at, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
    // For a closest ray the bound shrinks with every hit. Equal fractions are let through, so
    // between two boxes met at the same distance the later one replaces the earlier, and the
    // answer depends on the order of visiting.
    if (hit && hit->first <= result_.m_closestHitFraction) {
      // Built the way Bullet reports a compound's child, so childIndexOf can read it back. A plain
      // box passes null instead and ends up with -1.
      btCollisionWorld::LocalShapeInfo info{-1, child};
      btCollisionWorld::LocalRayResult found(object, child < 0 ? nullptr : &info, hit->second,
                                             hit->first);
      // True because enterBox has already turned the normal into world space.
      result_.addSingleResult(found, true);
    }
    return true;
  }

  void run(const btCollisionWorld& world) {
    // Bullet's rayTest is not const, hence the cast. The zero vectors give the ray no thickness.
    const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(
        from_, to_, *this, btVector3(0, 0, 0), btVector3(0, 0, 0));
  }

  // The same test over proxies already gathered in broadphase order: those whose box (a
  // little grown, so a graze on its edge still counts) the segment misses cannot be hit and
  // are passed over, as the broadphase would.
  void run(const std::vector<btBroadphaseProxy*>& candidates) {
    const btVector3 slack(1e-3f, 1e-3f, 1e-3f);
    for (btBroadphaseProxy* proxy : candidates) {
      // btRayAabb takes lambda as the limit of the search and writes the entry point back to it,
      // so it starts again at 1 for each proxy.
      btScalar lambda = 1;
      btVector3 normal;
      if (!btRayAabb(from_, to_, proxy->m_aabbMin - slack, proxy->m_aabbMax + slack, lambda,
                     normal))
        continue;
      if (!process(proxy)) return;
    }
  }

 private:
  btVector3 from_, to_;
  btTransform fromT_, toT_;
  btCollisionWorld::RayResultCallback& result_;
};

// The proxies the filter accepts whose boxes overlap a box, in the broadphase's order.
class Gather : public btBroadphaseAabbCallback {
 public:
  explicit Gather(const QueryFilter& filter) : filter_(filter) {}
  bool process(const btBroadphaseProxy* proxy) override {
    // Filtering here keeps rejected objects out of the list that every segment goes through.
    if (filter_.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject)))
      found.push_back(const_cast<btBroadphaseProxy*>(proxy));
    return true;
  }
  std::vector<btBroadphaseProxy*> found;

 private:
  const QueryFilter& filter_;
};

}  // namespace

std::optional<BulletQueries::Hit> BulletQueries::rayClosest(const btCollisionWorld& world,
                                                            const glm::vec3& from,
                                                            const glm::vec3& to,
                                                            const QueryFilter& filter) {
  ClosestRay callback(toBt(from), toBt(to), filter);
  ExactRays(toBt(from), toBt(to), callback).run(world);
  if (!callback.hasHit()) return std::nullopt;
  return Hit{callback.m_collisionObject, callback.childIndex, toGlm(callback.m_hitPointWorld),
             toGlm(callback.m_hitNormalWorld.normalized()), callback.m_closestHitFraction};
}

std::vector<std::optional<BulletQueries::Hit>> BulletQueries::rayClosestEach(
    const btCollisionWorld& world, std::span<const Segment> segments, const QueryFilter& filter) {
  // One slot per segment, at the same index; a slot left empty means that segment hit nothing.
  std::vector<std::optional<Hit>> hits(segments.size());
  if (segments.empty()) return hits;
  // Starts from a real end point, so the box holds the segments and nothing more. Segments (0,1,0)
  // to (2,1,0) and (1,0,0) to (1,3,0) give low (0,0,0) and high (2,3,0).
  btVector3 low = toBt(segments.front().from), high = low;
  for (const Segment& s : segments)
    for (const glm::vec3& end : {s.from, s.to}) {
      low.setMin(toBt(end));
      high.setMax(toBt(end));
    }
  Gather gather(filter);
  const_cast<btCollisionWorld&>(world).getBroadphase()->aabbTest(low, high, gather);
  if (gather.found.empty()) return hits;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const btVector3 from = toBt(segments[i].from), to = toBt(segments[i].to);
    // A new callback for each segment, since the nearest fraction of one must not cut the next one
    // short.
    ClosestRay callback(from, to, filter);
    ExactRays(from, to, callback).run(gather.found);
    if (callback.hasHit())
      hits[i] =
          Hit{callback.m_collisionObject, callback.childIndex, toGlm(callback.m_hitPointWorld),
              toGlm(callback.m_hitNormalWorld.normalized()), callback.m_closestHitFraction};
  }
  return hits;
}

std::vector<BulletQueries::Hit> BulletQueries::rayAll(const btCollisionWorld& world,
                                                      const glm::vec3& from, const glm::vec3& to,
                                                      const QueryFilter& filter) {
  AllRays callback(toBt(from), toBt(to), filter);
  ExactRays(toBt(from), toBt(to), callback).run(world);
  // Hits arrive in the order the objects were visited, so they are sorted from the start of the
  // ray to its end; those at equal fractions have no fixed order.
  std::sort(callback.hits.begin(), callback.hits.end(),
            [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
  // A zero normal stays zero, because normalising it would divide by zero.
  for (Hit& h : callback.hits)
    if (glm::length(h.normal) > 0) h.normal = glm::normalize(h.normal);
  return callback.hits;
}

std::optional<BulletQueries::Hit> BulletQueries::sweepClosest(
    const btCollisionWorld& world, const btConvexShape& shape, const glm::vec3& from,
    const glm::vec3& to, const glm::quat& rotation, const QueryFilter& filter) {
  // Both ends share one rotation, so the shape slides along without turning.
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
  // One hit per contact point, unsorted, so an object touching the probe at several points appears
  // several times.
  return callback.hits;
}

}  // namespace blz
