/*
 * Scales a label's style to screen pixels and reuses its last layout while the inputs match.
 */
#include "platform/ui/Text.h"

#include <cmath>

namespace blz {

TextStyle Text::styleAt(float canvasScale) const {
  TextStyle style;
  style.font = font;
  // A font size of 24 at scale 1.5 gives 36 pixels.
  style.pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * canvasScale));
  style.minPixelSize = static_cast<int>(std::lround(static_cast<float>(minFontSize) * canvasScale));
  style.lineSpacing = lineSpacing;
  style.horizontal = horizontalAlignment;
  style.vertical = verticalAlignment;
  style.wrap = wrap;
  style.shrinkToFit = shrinkToFit;
  return style;
}

const LaidOutText& Text::layout(GlyphAtlas& atlas, float canvasScale, glm::vec2 box) {
  const TextStyle style = styleAt(canvasScale);
  // The scale needs no place in the key: it affects the result only through the style's pixel
  // sizes.
  if (text_ == key_.text && style == key_.style && box == key_.box && &atlas == key_.atlas)
    return laidOut_;
  laidOut_ = TextLayout::layout(atlas, text_, style, box);
  key_ = {text_, style, box, &atlas};
  return laidOut_;
}

}  // namespace blz
