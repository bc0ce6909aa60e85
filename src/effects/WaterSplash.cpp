/*
 * Each late frame this traces the jet's flight from the nozzle's present pose and places the
 * splash at the first hit. The trace repeats the particle motion in small moves and casts one
 * segment per piece of the arc. The splash effects play only while there is a hit and the jet has
 * run at least as long as the water's flight to it.
 */
#include "effects/WaterSplash.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryFilter.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {

constexpr float kMoveSeconds = 0.02f;  // the physics step that moves the jet's particles

// The turn that takes the splash's up onto the surface's normal.
glm::quat upOnto(const glm::vec3& normal) {
  const glm::vec3 up(0, 1, 0);
  const float along = glm::dot(up, normal);
  // Near straight up or down the cross product below shrinks to nothing and cannot be normalised.
  // Up needs no turn; down takes a half turn about x.
  if (along > 0.9999f) return glm::quat(1, 0, 0, 0);
  if (along < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
  return glm::angleAxis(std::acos(along), glm::normalize(glm::cross(up, normal)));
}

}  // namespace

void WaterSplash::onEnable() {
  jetStartedAt_ = time().gameClock();
  splashing_ = false;
}

std::optional<WaterSplash::Landing> WaterSplash::landing() {
  if (!jet || arcSegments <= 0) return std::nullopt;
  const blz::ParticleSettings& s = jet->settings;
  const blz::SceneObject& nozzle = jet->object();
  glm::vec3 velocity = nozzle.rotation() * glm::normalize(s.direction) * s.startSpeed;
  glm::vec3 at = nozzle.position();
  const float step = s.lifetime / static_cast<float>(arcSegments);
  blz::PhysicsWorld& world = blz::PhysicsWorld::of(engine());
  world.prepareQueries();
  // Like the jet's own particles: the truck that carries the cannon never stops its water.
  const blz::QueryFilter filter{blz::kAllLayers, blz::TriggerHits::Ignore, world.ownerOf(nozzle)};
  // Each piece follows the flight as the jet's particles make it, in physics-step moves.
  const int moves = std::max(1, static_cast<int>(std::ceil(step / kMoveSeconds)));
  const float move = step / static_cast<float>(moves);
  for (int i = 0; i < arcSegments; ++i) {
    glm::vec3 next = at;
    for (int m = 0; m < moves; ++m) {
      // Gravity, then drag, then position: the order shapes the arc. The max stops strong drag
      // from reversing the velocity.
      velocity += s.gravity * move;
      velocity *= std::max(0.0f, 1 - s.drag * move);
      next += velocity * move;
    }
    if (auto hit = world.castSegment(at, next, filter)) {
      // Part of this piece flown before the hit. A hit halfway along piece i = 2 with a 0.05 s
      // step gives 0.125 s. The floor of 1e-4 avoids dividing by zero when the piece has no
      // length.
      const float share = glm::distance(at, hit->point) / std::max(glm::distance(at, next), 1e-4f);
      return Landing{hit->point, hit->normal, (static_cast<float>(i) + share) * step};
    }
    at = next;
  }
  return std::nullopt;
}

void WaterSplash::onLateFrame() {
  if (!splash) return;
  const std::optional<Landing> down = landing();
  const bool arrived =
      down && time().gameClock() - jetStartedAt_ >= static_cast<double>(down->flightSeconds);
  // The pose is set before the effects start, so they begin at the new landing point.
  if (arrived) splash->setPose(down->point, upOnto(down->normal));
  setSplashing(arrived);
}

void WaterSplash::setSplashing(bool on) {
  // Acts only on a change, so play is not called again every frame while the splash runs.
  if (on == splashing_) return;
  splashing_ = on;
  for (blz::ParticleSystem* effect : splashEffects()) {
    if (on)
      effect->play();
    else
      effect->stop();
  }
}

// Needs a valid splash, which onLateFrame checks first. Looks at the object and its direct
// children, not deeper.
std::vector<blz::ParticleSystem*> WaterSplash::splashEffects() const {
  std::vector<blz::ParticleSystem*> out;
  if (auto* own = splash->component<blz::ParticleSystem>()) out.push_back(own);
  for (std::size_t i = 0; i < splash->childCount(); ++i)
    if (auto* effect = splash->child(i).component<blz::ParticleSystem>()) out.push_back(effect);
  return out;
}

}  // namespace game
