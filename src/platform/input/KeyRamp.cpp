/*
 * Scales a direction by how long it has been held; state carries between calls, so a key needs one
 * step per frame, zeros included.
 */
#include "platform/input/KeyRamp.h"

#include <algorithm>

namespace blz {

float KeyRamp::step(float direction, float seconds) {
  direction = std::clamp(direction, -1.0f, 1.0f);
  heldFor_ = direction != 0 && direction == direction_ ? heldFor_ + seconds : 0;
  direction_ = direction;
  const float through = fullSeconds > 0 ? std::min(heldFor_ / fullSeconds, 1.0f) : 1;
  const float bend = std::clamp(ease, 0.0f, 1.0f);
  const float start = std::clamp(startShare, 0.0f, 1.0f);
  // Start 0.3, ease 1, half the time held: 0.3 + 0.7 * 0.5 = 0.65.
  return direction * (start + (1 - start) * through * (bend + (1 - bend) * through));
}

}  // namespace blz
