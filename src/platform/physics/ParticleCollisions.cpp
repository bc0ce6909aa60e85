/*
 * Registered particle sources are simulated one after another, and the path each living particle
 * covered is cast as a ray against the colliders. Hits from all the sources gather in hits_ first;
 * resolve() then changes the particles, empties the list and only after that calls the targets.
 * paths_ and indices_ are scratch lists refilled for one source at a time.
 */
#include "platform/physics/ParticleCollisions.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/physics/ContactDispatch.h"
#include "platform/physics/QueryFilter.h"

namespace blz {

namespace {
// A bounced particle leaves the surface by this much, so its next path does not start inside.
constexpr float kBounceLift = 0.01f;
}  // namespace

void ParticleCollisions::add(ParticleSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
    sources_.push_back(&source);
}

void ParticleCollisions::remove(ParticleSource& source) {
  // Hits hold plain pointers to their source, so a source removed during a step must take its hits
  // along or resolve() would touch it afterwards.
  std::erase(sources_, &source);
  std::erase_if(hits_, [&](const Hit& h) { return h.source == &source; });
}

void ParticleCollisions::step(float seconds, const CastRays& castRays, const OwnerOf& ownerOf) {
  hits_.clear();
  // Simulating a source may add or remove others, so the loop walks a copy and looks every source
  // up again before use.
  const std::vector<ParticleSource*> sources = sources_;
  for (ParticleSource* s : sources)
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end() && s->colliding())
      collect(*s, seconds, castRays, ownerOf);
  resolve();
}

void ParticleCollisions::collect(ParticleSource& source, float seconds, const CastRays& castRays,
                                 const OwnerOf& ownerOf) {
  source.simulate(seconds);
  QueryFilter filter;
  filter.mask = source.collisionMask();
  filter.ignoreOwner = ownerOf(source.emitter());
  paths_.clear();
  indices_.clear();
  for (std::size_t i = 0; i < source.particleCount(); ++i) {
    if (!source.particleAlive(i)) continue;
    const glm::vec3 to = source.particlePosition(i);
    const glm::vec3 from = source.particlePathStart(i, seconds);
    // A particle at rest has no segment to cast.
    if (from == to) continue;
    paths_.push_back({from, to});
    // Skipped particles make the two numberings differ: with particles 0 and 2 alive and moving,
    // path 1 belongs to particle 2.
    indices_.push_back(i);
  }
  if (paths_.empty()) return;
  std::vector<std::optional<RayHit>> found = castRays(paths_, filter);
  for (std::size_t k = 0; k < found.size(); ++k)
    if (found[k]) hits_.push_back({&source, indices_[k], std::move(*found[k])});
}

void ParticleCollisions::resolve() {
  // Hits are grouped by source in index order: kill from the back so indices stay valid, then
  // tell the targets in the order the particles were found.
  std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> reports;
  reports.reserve(hits_.size());
  for (const Hit& h : hits_)
    reports.emplace_back(h.ray.object, Ref<SceneObject>(&h.source->emitter()));
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    ParticleSource& s = *it->source;
    if (const float bounce = s.bounce(); bounce > 0) {
      // Velocity (3, -4, 0) on a floor with normal (0, 1, 0) and bounce 0.5 becomes (1.5, 2, 0).
      const glm::vec3 reflected =
          glm::reflect(s.particleVelocity(it->index), it->ray.normal) * bounce;
      s.setParticleMotion(it->index, it->ray.point + it->ray.normal * kBounceLift, reflected);
    } else {
      s.killParticle(it->index);
    }
  }
  hits_.clear();
  for (auto& [target, emitter] : reports)
    if (target && emitter) ContactDispatch::particleHit(*target, *emitter);
}

}  // namespace blz
