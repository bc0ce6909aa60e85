#pragma once

#include <cstddef>
#include <random>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleSettings.h"

namespace blz {

// Emits, moves and ages billboard particles. The simulation is plain CPU code that runs in
// headless runs too: the render system steps it once per frame (step 8b), except for colliding
// systems, which the physics system steps inside its fixed steps by calling simulate() and then
// kills or bounces the particles that hit something.
class ParticleSystem : public Behaviour {
 public:
  ParticleSettings settings;
  bool playOnEnable = true;
  // Particles hit colliders (they are stepped by the physics system once it exists).
  bool collides = false;
  // A particle that hits something bounces off (keeping `bounciness` of its speed) instead of
  // dying.
  bool bounce = false;
  float bounciness = 0.3f;

  // The live particles, in no particular order. Killing one moves the last particle into its
  // place, so kill several from the highest index down.
  std::vector<Particle> particles;

  // Starts a new emission cycle (bursts fire again).
  void play();
  // Stops emitting; live particles finish their lives.
  void stop();
  // Removes every particle at once.
  void clear();
  // Emits `count` particles now, playing or not.
  void emit(int count);
  void kill(std::size_t index);

  bool playing() const { return playing_; }
  int aliveCount() const { return static_cast<int>(particles.size()); }
  // Playing, or some particles still alive.
  bool busy() const { return playing_ || !particles.empty(); }

  // Advances the system by `seconds`: ages, moves and retires particles, then emits.
  void simulate(float seconds);
  // Whether the physics system has taken over stepping this system.
  bool steppedByPhysics() const { return steppedByPhysics_; }
  // A particle's position in world space, whatever the simulation space.
  glm::vec3 worldPosition(const Particle& particle) const;
  glm::vec3 worldVelocity(const Particle& particle) const;
  // Sets a particle's position and velocity given in world space (a bounce).
  void setWorldMotion(std::size_t index, const glm::vec3& position, const glm::vec3& velocity);

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void advance(Particle& p, float seconds, const glm::vec3& gravity);
  void emitDue(float seconds);
  void fireBursts(float from, float to);
  void spawn(float headStart);
  glm::vec3 coneDirection();
  glm::vec3 pointInUnitSphere();
  float varied(float value, float variation);
  float uniform() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

  std::minstd_rand rng_{12345};
  bool playing_ = false;
  bool steppedByPhysics_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
};

}  // namespace blz
