#pragma once

#include <vector>

#include "platform/anim/AnimTrack.h"

namespace blz {

// A small transform animation: tracks of keyframes over `length` seconds (0: up to the last
// key), played once and held at its end, or looped.
struct AnimClip {
  float length = 0;
  bool loop = false;
  std::vector<AnimTrack> tracks;

  // Seconds from the start to the end; a clip without keys counts as one second long, so states
  // without motion still reach their exit times.
  float duration() const;
  // Where in the clip a state that has played it for `elapsed` seconds is.
  float clipTime(float elapsed) const;
};

}  // namespace blz
