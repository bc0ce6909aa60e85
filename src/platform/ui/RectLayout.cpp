/*
 * Turns anchors, pivot and size into a pixel rectangle; only size and pivotOffset are scaled.
 */
#include "platform/ui/RectLayout.h"

namespace blz {

UiPixelRect RectLayout::placeIn(const UiPixelRect& parent, float canvasScale) const {
  const glm::vec2 origin{parent.x, parent.y};
  const glm::vec2 extent{parent.width, parent.height};
  const glm::vec2 spanMin = origin + anchorLow * extent;
  const glm::vec2 spanMax = origin + anchorHigh * extent;
  const glm::vec2 rectSize = (spanMax - spanMin) + size * canvasScale;
  const glm::vec2 anchorPoint = spanMin + (spanMax - spanMin) * pivot;
  const glm::vec2 pivotPoint = anchorPoint + pivotOffset * canvasScale;
  // Parent 800 wide, anchors 0 and 1, size -40, scale 2, pivot 0.5: width 720, left 400 - 360 =
  // 40.
  const glm::vec2 topLeft = pivotPoint - pivot * rectSize;
  return {topLeft.x, topLeft.y, rectSize.x, rectSize.y};
}

}  // namespace blz
