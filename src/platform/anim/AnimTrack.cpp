/*
 * Finds a track's value at a time by blending linearly between the two keys around it.
 */
#include "platform/anim/AnimTrack.h"

#include <algorithm>

#include <glm/common.hpp>

namespace blz {

glm::vec3 AnimTrack::sample(float time) const {
  if (keys.empty()) return glm::vec3(0);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The checks above ensure a key on each side: next is the first one later than time.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimKey& key) { return t < key.time; });
  const AnimKey& a = *(next - 1);
  const AnimKey& b = *next;
  const float span = b.time - a.time;
  return span > 0 ? glm::mix(a.value, b.value, (time - a.time) / span) : b.value;
}

}  // namespace blz
