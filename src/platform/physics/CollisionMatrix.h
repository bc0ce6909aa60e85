#pragma once

#include <array>
#include <cstdint>

namespace blz {

// A set of physics layers as bits: bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask layerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}

// Which of the 32 layers collide with which; symmetric, everything collides at first. Layers
// outside 0..31 are read as layer 0.
class CollisionMatrix {
 public:
  CollisionMatrix() { rows_.fill(kAllLayers); }

  bool collide(int a, int b) const { return (rows_[clamp(a)] & layerBit(clamp(b))) != 0; }
  void setCollide(int a, int b, bool collide);
  // The layers that layer `layer` collides with.
  LayerMask mask(int layer) const { return rows_[clamp(layer)]; }

 private:
  static int clamp(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }
  std::array<LayerMask, kLayerCount> rows_{};
};

}  // namespace blz
