#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/ui/UiDrawList.h"

namespace blz {

// Where a UI element sits inside its parent's rectangle. Every vector is (x, y) with y growing
// downwards, as on screen: anchor and pivot (0, 0) are the top-left corner, (1, 1) the
// bottom-right. Positions and sizes are in reference pixels of the canvas.
//
// The anchors mark two points of the parent's rectangle; `size` is added to the span between
// them (anchors together: the size itself; anchors at opposite edges: the margin, negative to
// inset). The pivot, placed `pivotOffset` away from the anchor point, is also the centre
// of the object's scale and rotation (its transform's local scale x, y and rotation about z).
// An element whose scale is zero on x or y is invisible and cannot be hit, with its subtree.
class RectLayout : public Behaviour {
 public:
  glm::vec2 anchorLow{0.5f, 0.5f};
  glm::vec2 anchorHigh{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 pivotOffset{0, 0};
  glm::vec2 size{100, 100};
  // Drawn and hit over the whole screen, also on a canvas laid out in part of it (a dim behind
  // a dialog on a phone's safe area); the children stay in the rectangle the layout gives.
  bool coverScreen = false;

  // The element's rectangle inside `parent` (screen pixels before any scale or rotation);
  // `canvasScale` is the canvas's screen pixels per reference pixel.
  UiPixelRect placeIn(const UiPixelRect& parent, float canvasScale) const;
  void setAnchors(glm::vec2 min, glm::vec2 max) {
    anchorLow = min;
    anchorHigh = max;
  }
};

}  // namespace blz
