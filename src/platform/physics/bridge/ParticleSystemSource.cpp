/*
 * Translates between the world space that physics works in and the space the particle system
 * stores its particles in. Apart from system() and colliding(), the methods use the system without
 * a null test, and indices are not checked.
 */
#include "platform/physics/bridge/ParticleSystemSource.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace blz {

glm::vec3 ParticleSystemSource::particlePosition(std::size_t index) const {
  return system_->worldPosition(system_->particles[index]);
}

glm::vec3 ParticleSystemSource::particleVelocity(std::size_t index) const {
  return system_->worldVelocity(system_->particles[index]);
}

glm::vec3 ParticleSystemSource::particlePathStart(std::size_t index, float /*seconds*/) const {
  // Works on a copy, so the live particle keeps its position.
  Particle before = system_->particles[index];
  before.position = before.previousPosition;
  return system_->worldPosition(before);
}

void ParticleSystemSource::setParticleMotion(std::size_t index, const glm::vec3& position,
                                             const glm::vec3& velocity) {
  Particle& p = system_->particles[index];
  if (system_->settings.space == SimulationSpace::Local) {
    const SceneObject& o = system_->object();
    // Undoes the object's pose: positions lose its offset and rotation, velocities only the
    // rotation.
    const glm::quat toLocal = glm::inverse(o.rotation());
    p.position = toLocal * (position - o.position());
    p.velocity = toLocal * velocity;
  } else {
    p.position = position;
    p.velocity = velocity;
  }
  // Restarts the path here; otherwise particlePathStart would still return the position from
  // before this move.
  p.previousPosition = p.position;
}

float ParticleSystemSource::bounce() const {
  // Our physics reads 0 as "dies on a hit", so a bounce that keeps no speed still bounces.
  return system_->bounce ? std::max(system_->bounciness, 1e-3f) : 0;
}

}  // namespace blz
