#pragma once

#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

namespace blz {

// The game's one source of randomness, seedable so that a run can be replayed.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t seed) { engine_.seed(seed); }

  // A whole number in [min, maxExclusive); min when the range is empty.
  int intInRange(int min, int maxExclusive);
  // A number in [min, max].
  float floatInRange(float min, float max);
  // A number in [0, 1].
  float value() { return floatInRange(0.0f, 1.0f); }
  // A point inside the sphere of radius 1, uniformly spread over its volume.
  glm::vec3 pointInUnitSphere();

 private:
  std::mt19937_64 engine_;
};

}  // namespace blz
