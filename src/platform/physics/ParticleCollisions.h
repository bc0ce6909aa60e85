#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
  struct Path {
    glm::vec3 from, to;
  };
  // The closest hit along each path, one answer per path.
  using CastRays = std::function<std::vector<std::optional<RayHit>>(const std::vector<Path>& paths,
                                                                    const QueryFilter& filter)>;
  using OwnerOf = std::function<std::uint32_t(const SceneObject& object)>;

  void add(ParticleSource& source);
  void remove(ParticleSource& source);
  std::size_t sourceCount() const { return sources_.size(); }

  // Hits are reported after every source has moved.
  void step(float seconds, const CastRays& castRays, const OwnerOf& ownerOf);

 private:
  struct Hit {
    ParticleSource* source;
    std::size_t index;
    RayHit ray;
  };
  void collect(ParticleSource& source, float seconds, const CastRays& castRays,
               const OwnerOf& ownerOf);
  void resolve();

  std::vector<ParticleSource*> sources_;
  std::vector<Hit> hits_;
  std::vector<Path> paths_;           // this source's moving particles' paths
  std::vector<std::size_t> indices_;  // and their particles
};

}  // namespace blz
