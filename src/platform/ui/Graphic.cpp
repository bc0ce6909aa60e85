/*
 * Combines colour, tint and group alpha into one premultiplied colour.
 */
#include "platform/ui/Graphic.h"

namespace blz {

Color Graphic::drawColor(float groupAlpha) const {
  const float a = color.a * tint_.a * groupAlpha;
  // Red at alpha 0.5 with a white tint and group alpha 0.5 gives (0.25, 0, 0, 0.25).
  return {color.r * tint_.r * a, color.g * tint_.g * a, color.b * tint_.b * a, a};
}

}  // namespace blz
