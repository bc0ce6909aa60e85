/*
 * Works out a clip's length and where elapsed time falls in it: 5 seconds into a 2-second clip is
 * 1 when looping, 2 otherwise.
 */
#include "platform/anim/AnimClip.h"

#include <algorithm>
#include <cmath>

namespace blz {

float AnimClip::duration() const {
  float end = length;
  if (end <= 0)
    for (const AnimTrack& track : tracks) end = std::max(end, track.lastKeyTime());
  return end > 0 ? end : 1.0f;
}

float AnimClip::clipTime(float elapsed) const {
  const float d = duration();
  return loop ? std::fmod(std::max(elapsed, 0.0f), d) : std::clamp(elapsed, 0.0f, d);
}

}  // namespace blz
