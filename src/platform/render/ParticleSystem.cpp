/*
 * Runs the life of billboard particles on the CPU. Each simulate() call ages and moves the live
 * particles, drops the expired ones and then emits what the elapsed time is due, from bursts and
 * from a steady rate. Positions and velocities are stored either in world space or in the
 * emitter's axes, as the settings say, and the world accessors convert between the two. Randomness
 * comes from a generator owned by each system.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"

namespace blz {

void ParticleSystem::onCreate() {
  // The range is that of the valid states of std::minstd_rand, whose modulus is 2147483647. One
  // draw from the engine's generator seeds the system, and later particle draws leave the engine's
  // sequence untouched.
  rng_.seed(static_cast<unsigned>(engine().random().intInRange(1, 2147483646)));
}

void ParticleSystem::onEnable() {
  if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
  stop();
  clear();
}

// Spawns nothing itself: bursts at time 0 fire in the next simulate() with a positive step. Live
// particles stay.
void ParticleSystem::play() {
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
}

void ParticleSystem::stop() {
  playing_ = false;
}

void ParticleSystem::clear() {
  particles.clear();
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) spawn(0);
}

// Constant time, at the price of order. An index out of range is ignored.
void ParticleSystem::kill(std::size_t index) {
  if (index >= particles.size()) return;
  particles[index] = particles.back();
  particles.pop_back();
}

void ParticleSystem::simulate(float seconds) {
  // Set before the early return and never reset here, so from then on the frame update leaves a
  // colliding system to physics.
  if (engine().time().inPhysicsStep()) steppedByPhysics_ = true;
  if (seconds <= 0) return;
  glm::vec3 gravity = settings.gravity;
  // Gravity is given in world axes, but local velocities are in the emitter's, so it is turned to
  // match.
  if (settings.space == SimulationSpace::Local)
    gravity = glm::inverse(object().rotation()) * gravity;
  // Downwards, so the particle a kill moves into slot i has been stepped already.
  for (std::size_t i = particles.size(); i-- > 0;) {
    Particle& p = particles[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      kill(i);
      // `p` now refers to another particle or to a removed slot, so it must not be used after the
      // kill.
      continue;
    }
    p.previousPosition = p.position;
    advance(p, seconds, gravity);
  }
  // Last, so new particles are not stepped twice: spawn() already moves them by their share of
  // this step.
  if (playing_) emitDue(seconds);
}

void ParticleSystem::advance(Particle& p, float seconds, const glm::vec3& gravity) {
  p.velocity += gravity * seconds;
  // The floor of 0 stops a particle rather than reversing it on a long step: drag 2.5 over 0.5
  // seconds would give 1 - 1.25 = -0.25.
  if (settings.drag > 0) p.velocity *= std::max(0.0f, 1.0f - settings.drag * seconds);
  p.position += p.velocity * seconds;
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  p.size = (settings.startSize + (settings.endSize - settings.startSize) * t) * p.sizeScale;
  const glm::vec4 c = glm::mix(settings.startColor.vec(), settings.endColor.vec(), t);
  p.color = {c.r, c.g, c.b, c.a};
}

void ParticleSystem::emitDue(float seconds) {
  const float duration = std::max(settings.duration, 1e-3f);
  const float from = cycleTime_;
  float to = from + seconds;
  // With a duration of 5, a step of 0.2 from 4.9 fires the bursts in 4.9 to 5 here, then wraps to
  // 0.1 and fires those in 0 to 0.1.
  fireBursts(from, std::min(to, duration));
  float emitting = seconds;
  if (to >= duration) {
    if (settings.looping) {
      to = std::fmod(to, duration);
      fireBursts(0, to);
    } else {
      emitting = duration - from;
      playing_ = false;
    }
  }
  cycleTime_ = to;
  // Spread this step's particles over the step, so a fast jet is a stream, not clumps.
  emitDebt_ += settings.rate * std::max(0.0f, emitting);
  const int count = static_cast<int>(emitDebt_);
  // The fraction carries over, so low rates work too: 10 per second at 60 steps per second adds
  // about 0.17 a step, one particle every six steps.
  emitDebt_ -= static_cast<float>(count);
  for (int i = 0; i < count; ++i)
    spawn(seconds * (static_cast<float>(count - i) - 0.5f) / static_cast<float>(count));
}

void ParticleSystem::fireBursts(float from, float to) {
  // The end is excluded, so a burst on the border of two steps fires once, in the later one. A
  // burst timed at or past the duration never fires.
  for (const ParticleBurst& burst : settings.bursts)
    if (burst.time >= from && burst.time < to) emit(burst.count);
}

void ParticleSystem::spawn(float headStart) {
  if (aliveCount() >= settings.maxParticles) return;
  Particle& p = particles.emplace_back();
  const glm::vec3 offset =
      settings.emitRadius > 0 ? pointInUnitSphere() * settings.emitRadius : glm::vec3(0);
  const glm::vec3 velocity = coneDirection() * varied(settings.startSpeed, settings.speedVariation);
  if (settings.space == SimulationSpace::World) {
    p.position = object().position() + object().rotation() * offset;
    p.velocity = object().rotation() * velocity;
  } else {
    p.position = offset;
    p.velocity = velocity;
  }
  p.previousPosition = p.position;
  p.age = 0;
  p.lifetime = std::max(1e-3f, varied(settings.lifetime, settings.lifetimeVariation));
  p.sizeScale = varied(1.0f, settings.sizeVariation);
  glm::vec3 gravity = settings.gravity;
  if (settings.space == SimulationSpace::Local)
    gravity = glm::inverse(object().rotation()) * gravity;
  // The cap at half the lifetime keeps a long step from creating a particle that is already dead.
  p.age = std::min(headStart, p.lifetime * 0.5f);
  // Needed even at age 0, since it also sets the first size and colour.
  advance(p, p.age, gravity);
  p.previousPosition = p.position - p.velocity * p.age;
}

glm::vec3 ParticleSystem::coneDirection() {
  glm::vec3 axis = glm::length(settings.direction) > 1e-6f ? glm::normalize(settings.direction)
                                                           : glm::vec3(0, 1, 0);
  const float spread = glm::radians(std::clamp(settings.spreadAngle, 0.0f, 180.0f));
  // Uniform over the spherical cap around the axis.
  const float cosTheta = 1.0f - uniform() * (1.0f - std::cos(spread));
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = glm::two_pi<float>() * uniform();
  // The cross product vanishes when both vectors are parallel, so an axis close to y takes x as
  // its helper.
  const glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
  const glm::vec3 v = glm::cross(axis, u);
  return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

// Draws points in the enclosing cube until one falls inside the sphere, which about 52% do, so two
// tries are typical.
glm::vec3 ParticleSystem::pointInUnitSphere() {
  for (;;) {
    const glm::vec3 p(uniform() * 2 - 1, uniform() * 2 - 1, uniform() * 2 - 1);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

// Variation only lowers the value: 6 with variation 0.6 gives 2.4 to 6.
float ParticleSystem::varied(float value, float variation) {
  return value * (1.0f - std::clamp(variation, 0.0f, 1.0f) * uniform());
}

glm::vec3 ParticleSystem::worldPosition(const Particle& particle) const {
  if (settings.space == SimulationSpace::World) return particle.position;
  return object().position() + object().rotation() * particle.position;
}

glm::vec3 ParticleSystem::worldVelocity(const Particle& particle) const {
  if (settings.space == SimulationSpace::World) return particle.velocity;
  return object().rotation() * particle.velocity;
}

void ParticleSystem::setWorldMotion(std::size_t index, const glm::vec3& position,
                                    const glm::vec3& velocity) {
  if (index >= particles.size()) return;
  Particle& p = particles[index];
  if (settings.space == SimulationSpace::World) {
    p.position = position;
    p.velocity = velocity;
    return;
  }
  const glm::quat toLocal = glm::inverse(object().rotation());
  p.position = toLocal * (position - object().position());
  p.velocity = toLocal * velocity;
}

}  // namespace blz
