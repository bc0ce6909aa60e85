#include "platform/ui/DisplayCutout.h"

#include <algorithm>

namespace blz {

glm::vec4 DisplayCutout::safeArea(const Screen& screen) const {
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  if (!simulated) return {0, 0, w, h};
  // As phones report it in landscape: both long sides inset by the notch (so the layout stays
  // centred whichever way the phone is turned) and the bottom by the home bar.
  const float side = std::max(notchDepth(screen), cornerRadius(screen) * 0.6f);
  const float bottom = h * 0.04f;
  return {side, 0, std::max(w - 2 * side, 0.0f), std::max(h - bottom, 0.0f)};
}

}  // namespace blz
