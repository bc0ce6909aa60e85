#pragma once

#include <vector>

#include "Recipe.h"

namespace soundgen {

// Renders one layer (an oscillator or noise through envelope, gate, modulation and filter) and
// adds it into a mono buffer.
class Synth {
 public:
  explicit Synth(int sampleRate) : rate_(sampleRate) {}

  // `defaultHold` is how long the layer is held when it gives no duration.
  void add(const Layer& layer, std::vector<float>& out, double defaultHold) const;

 private:
  int rate_;
};

}  // namespace soundgen
