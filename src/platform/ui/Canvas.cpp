/*
 * Derives a canvas's scale from the one screen side its match setting selects, ignoring the other.
 */
#include "platform/ui/Canvas.h"

namespace blz {

float Canvas::scaleFactor(const Screen& screen) const {
  const bool byWidth = match == CanvasMatch::Width;
  const float reference = byWidth ? referenceResolution.x : referenceResolution.y;
  const float actual = static_cast<float>(byWidth ? screen.width : screen.height);
  // A reference height of 720 on a screen 1080 high gives 1.5. A reference of zero or less gives
  // 1, avoiding the division.
  return reference > 0 ? actual / reference : 1.0f;
}

}  // namespace blz
