#pragma once

#include <cstddef>

#include <glm/vec3.hpp>

#include "platform/physics/CollisionMatrix.h"

namespace blz {

class SceneObject;

// A particle system whose particles the physics world moves and tests against colliders each
// physics step (the water cannon's jet). The world calls simulate(step), then looks at every
// particle's path over that step; a particle that touches a collider sends one particle-hit
// callback to the behaviours of that collider's object and dies, or bounces when bounce() is
// above zero. Killing may reorder particles; the world kills from the highest index down.
class ParticleSource {
 public:
  virtual ~ParticleSource() = default;

  // The object passed to onParticleHit (the particle system's object).
  virtual SceneObject& emitter() = 0;
  // Whether its particles collide right now (flag set, object active).
  virtual bool colliding() const = 0;
  // Ages, moves and emits particles over `seconds`.
  virtual void simulate(float seconds) = 0;
  // Particle slots; a dead slot (alive false) is skipped.
  virtual std::size_t particleCount() const = 0;
  virtual bool particleAlive(std::size_t /*index*/) const { return true; }
  virtual glm::vec3 particlePosition(std::size_t index) const = 0;
  virtual glm::vec3 particleVelocity(std::size_t index) const = 0;
  // Where the particle was when the last simulate() began (its path is from there to now).
  virtual glm::vec3 particlePathStart(std::size_t index, float seconds) const {
    return particlePosition(index) - particleVelocity(index) * seconds;
  }
  virtual void setParticleMotion(std::size_t index, const glm::vec3& position,
                                 const glm::vec3& velocity) = 0;
  virtual void killParticle(std::size_t index) = 0;
  // 0: particles die on a hit; above 0, the share of speed they keep when they bounce.
  virtual float bounce() const { return 0; }
  virtual LayerMask collisionMask() const { return kAllLayers; }
};

}  // namespace blz
