#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace blz {

class Engine;
class ParticleSystem;
class ParticleSystemSource;

// Connects the physics world with the renderer and the pointer, each frame in the read-input
// step: colliding particle systems (the water jet) join the physics world and are stepped by
// it; a pointer press or drag that the UI did not take reaches the collider under it, seen
// through the main camera; blob shadows find the ground by a ray cast.
//
//   blz::PhysicsBridge::install(engine);  // any time after the engine exists
class PhysicsBridge : public EngineSystem {
 public:
  static PhysicsBridge& install(Engine& engine);
  ~PhysicsBridge() override;

  void readInput(Engine& engine) override;
  std::size_t particleSourceCount() const { return sources_.size(); }

 private:
  void connectServices(Engine& engine);
  void syncParticleSystems(Engine& engine);

  std::vector<std::unique_ptr<ParticleSystemSource>> sources_;
  std::vector<ParticleSystem*> systems_;  // kept from frame to frame: no allocation
  bool pickerSet_ = false;
  bool groundProbeSet_ = false;
};

}  // namespace blz
