#pragma once

#include "platform/core/Ref.h"
#include "platform/physics/ParticleSource.h"
#include "platform/render/ParticleSystem.h"

namespace blz {

// A renderer's particle system seen by the physics world: it is stepped inside the fixed steps
// while its `collides` flag is set, and its particles die (or bounce, with `bounce`) on what
// they hit.
class ParticleSystemSource : public ParticleSource {
 public:
  explicit ParticleSystemSource(ParticleSystem& system) : system_(&system) {}

  ParticleSystem* system() const { return system_.get(); }

  SceneObject& emitter() override { return system_->object(); }
  bool colliding() const override {
    return system_ && system_->collides && system_->activeAndEnabled();
  }
  void simulate(float seconds) override { system_->simulate(seconds); }
  std::size_t particleCount() const override { return system_->particles.size(); }
  glm::vec3 particlePosition(std::size_t index) const override;
  glm::vec3 particleVelocity(std::size_t index) const override;
  glm::vec3 particlePathStart(std::size_t index, float seconds) const override;
  void setParticleMotion(std::size_t index, const glm::vec3& position,
                         const glm::vec3& velocity) override;
  void killParticle(std::size_t index) override { system_->kill(index); }
  float bounce() const override;

 private:
  Ref<ParticleSystem> system_;
};

}  // namespace blz
