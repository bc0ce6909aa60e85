#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/AnimKey.h"

namespace blz {

enum class AnimProperty { Position, Rotation, Scale };

// The keyframes of one local transform property of the animated object ("" as the path) or of
// a descendant named by its relative path ("Ladder/Extension"). Values are interpolated
// linearly between keys (rotations as Euler angles, so a key may turn past 360 degrees) and
// hold their first and last values outside them.
struct AnimTrack {
  std::string path;
  AnimProperty property = AnimProperty::Position;
  std::vector<AnimKey> keys;

  // The value at `time` seconds; keys must be in time order. Zero without keys.
  glm::vec3 sample(float time) const;
  float lastKeyTime() const { return keys.empty() ? 0.0f : keys.back().time; }
};

}  // namespace blz
