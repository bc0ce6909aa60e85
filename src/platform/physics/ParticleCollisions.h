#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/ParticleSource.h"
#include "platform/physics/RayHit.h"

namespace blz {

struct QueryFilter;

// Moves the particles of every colliding particle system one physics step and reports what
// they hit. Each particle is tested along the path it covered in the step (by default the
// segment that ends where it is now and runs back along its velocity), newborn ones included;
// colliders of the emitter's own body never stop its particles.
class ParticleCollisions {
 public:
  using CastRay = std::function<std::optional<RayHit>(const glm::vec3& from, const glm::vec3& to,
                                                      const QueryFilter& filter)>;
  using OwnerOf = std::function<std::uint32_t(const SceneObject& object)>;

  void add(ParticleSource& source);
  void remove(ParticleSource& source);
  std::size_t sourceCount() const { return sources_.size(); }

  // Hits are reported after every source has moved.
  void step(float seconds, const CastRay& castRay, const OwnerOf& ownerOf);

 private:
  struct Hit {
    ParticleSource* source;
    std::size_t index;
    RayHit ray;
  };
  void collect(ParticleSource& source, float seconds, const CastRay& castRay,
               const OwnerOf& ownerOf);
  void resolve();

  std::vector<ParticleSource*> sources_;
  std::vector<Hit> hits_;
};

}  // namespace blz
