/*
 * Moves an upright capsule by sweeping it through the physics world. A move first pushes the
 * capsule out of overlaps, then alternates sweeping and sliding, and writes the final position to
 * the object. Contacts come from comparing this move's touches with those remembered from the
 * last.
 */
#include "platform/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletQueries.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace blz {

namespace {
constexpr int kSlideIterations = 4;
constexpr int kPushOutIterations = 3;
constexpr float kMinMove = 1e-5f;

// Bullet measures a capsule without its caps: radius 0.5 and height 2 give a cylinder of 1. A
// height under two radii gives 0, a sphere.
float capsuleCylinder(float radius, float height) {
  return std::max(0.0f, height - 2 * radius);
}
}  // namespace

std::unique_ptr<ColliderShape> CharacterMover::createShape(const glm::vec3& scale,
                                                           bool /*moving*/) const {
  const glm::vec3 s = glm::abs(scale);
  const float r = std::max(0.01f, radius * std::max(s.x, s.z));
  return std::make_unique<ColliderShape>(
      std::make_unique<btCapsuleShape>(r, capsuleCylinder(r, height * s.y)));
}

CharacterMover::MoveResult CharacterMover::move(const glm::vec3& motion) {
  PhysicsWorld& world = PhysicsWorld::of(engine());
  world.prepareQueries();
  SceneObject& o = object();
  const glm::vec3 offset = o.rotation() * center;
  const glm::vec3 start = o.position() + offset;
  // Sweeps use a capsule smaller by the gap, so a surface it rests against is not overlapped at
  // the start: the defaults give radius 0.48 and still a cylinder of 1.
  const float r = std::max(0.01f, radius - surfaceGap);
  btCapsuleShape capsule(r, capsuleCylinder(r, height - 2 * surfaceGap));
  QueryFilter filter;
  filter.ignoreOwner = physicsId();

  MoveResult result;
  std::vector<Touch> touches;
  glm::vec3 at = start;
  pushOut(at, filter);
  glm::vec3 remaining = motion;
  const float floorCos = std::cos(glm::radians(steepestSlope));
  for (int i = 0; i < kSlideIterations && glm::length(remaining) > kMinMove; ++i) {
    const auto hit = BulletQueries::sweepClosest(world.bullet(), capsule, at, at + remaining,
                                                 glm::quat(1, 0, 0, 0), filter);
    if (!hit) {
      at += remaining;
      break;
    }
    const float length = glm::length(remaining);
    const glm::vec3 direction = remaining / length;
    // Stops a gap short of the hit; when already closer than that, it stays put rather than
    // backing away.
    const float travel = std::max(0.0f, hit->fraction * length - surfaceGap);
    at += direction * travel;
    const glm::vec3 n = hit->normal;
    // At 45 degrees the limit is about 0.707: a normal with y 0.8 is ground, 0.6 a wall, -0.8 a
    // ceiling.
    if (n.y >= floorCos)
      result.below = true;
    else if (n.y <= -floorCos)
      result.above = true;
    else
      result.sides = true;
    const RayHit who = world.describe(hit->object, hit->childIndex);
    if (who.collider) touches.push_back({who.collider->physicsId(), hit->point, n});
    remaining -= direction * travel;
    remaining -= n * glm::dot(remaining, n);  // slide along the surface
  }
  o.setPosition(at - offset);
  const float dt = time().delta();
  velocity_ = dt > 0 ? (at - start) / dt : glm::vec3(0);
  // Only this move's sweeps count, so a move that meets no floor, even one of zero length, clears
  // it.
  grounded_ = result.below;
  report(touches);
  return result;
}

void CharacterMover::pushOut(glm::vec3& at, const QueryFilter& filter) {
  PhysicsWorld& world = PhysicsWorld::of(engine());
  // Full size, unlike the sweeps, so the gap is restored too. Leaving one overlap can cause
  // another, hence the repeated rounds.
  btCapsuleShape capsule(radius, capsuleCylinder(radius, height));
  btCollisionObject probe;
  probe.setCollisionShape(&capsule);
  for (int i = 0; i < kPushOutIterations; ++i) {
    probe.setWorldTransform(bullet::toBt(at, glm::quat(1, 0, 0, 0)));
    const auto overlaps = BulletQueries::overlaps(world.bullet(), probe, filter);
    glm::vec3 push(0);
    for (const auto& h : overlaps)
      if (h.fraction > 0) push += h.normal * h.fraction;
    if (glm::length(push) < kMinMove) return;
    at += push;
  }
}

void CharacterMover::report(const std::vector<Touch>& touches) {
  PhysicsWorld& world = PhysicsWorld::of(engine());
  std::vector<std::uint32_t> now;
  for (const Touch& t : touches) {
    // A collider hit by several sweeps is reported once, with its first point and normal.
    if (std::find(now.begin(), now.end(), t.collider) != now.end()) continue;
    now.push_back(t.collider);
    const bool known = std::find(touching_.begin(), touching_.end(), t.collider) != touching_.end();
    if (!known) world.moverContact(ContactPhase::Enter, physicsId(), t.collider, t.point, t.normal);
    world.moverContact(ContactPhase::Stay, physicsId(), t.collider, t.point, t.normal);
  }
  for (std::uint32_t before : touching_)
    if (std::find(now.begin(), now.end(), before) == now.end())
      world.moverContact(ContactPhase::Leave, physicsId(), before, object().position(),
                         glm::vec3(0));
  touching_ = std::move(now);
}

void CharacterMover::onDisable() {
  // With nothing remembered, a collider still touched after re-enabling is reported as Enter
  // again.
  touching_.clear();
  Collider::onDisable();
}

}  // namespace blz
