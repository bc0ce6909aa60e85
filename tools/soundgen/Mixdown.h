#pragma once

#include <vector>

#include "Recipe.h"

namespace soundgen {

// A whole recipe to mono samples: its layers and note sequences summed, the echo, the loop's
// tail folded onto its start, and the peak normalised.
class Mixdown {
 public:
  static std::vector<float> render(const Recipe& recipe);

 private:
  static void addSequence(const Recipe& recipe, const Sequence& sequence, std::vector<float>& out);
  static void addEcho(const Echo& echo, int sampleRate, std::vector<float>& out);
  static void finish(const Recipe& recipe, std::vector<float>& out);
  static void removeOffset(const Recipe& recipe, std::vector<float>& out);
};

}  // namespace soundgen
