#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/ui/UiDrawList.h"

namespace blz {

class SceneObject;
class Widget;

// One visible UI element of this frame as the layout pass placed it: its rectangle in its own
// layout space (pixels, before its scale and rotation) and the transform from that space to the
// screen, with what the canvas groups above it allow.
struct PlacedElement {
  SceneObject* object = nullptr;
  UiPixelRect rect;
  glm::mat3 toScreen{1};
  glm::mat3 fromScreen{1};
  float canvasScale = 1;        // screen pixels per reference pixel
  float alpha = 1;              // the product of the canvas groups' alphas
  bool interactable = true;     // no canvas group above forbids interaction
  bool blocksHits = true;       // no canvas group above lets the pointer through
  bool hitTarget = false;       // has a graphic that is a hit target, or a widget
  std::size_t canvasIndex = 0;  // which canvas of the frame, in draw order
  Widget* widget = nullptr;     // the first enabled widget of the object
  std::size_t firstGraphic = 0, graphicCount = 0;  // see UiLayoutPass::graphicsOf

  glm::vec2 toScreenPoint(glm::vec2 local) const {
    const glm::vec3 p = toScreen * glm::vec3(local, 1);
    return {p.x, p.y};
  }
  glm::vec2 toLocalPoint(glm::vec2 screen) const {
    const glm::vec3 p = fromScreen * glm::vec3(screen, 1);
    return {p.x, p.y};
  }
  // The point in the rectangle's (0, 0) top-left .. (1, 1) bottom-right.
  glm::vec2 normalizedPoint(glm::vec2 screen) const {
    const glm::vec2 local = toLocalPoint(screen);
    return {rect.width != 0 ? (local.x - rect.x) / rect.width : 0,
            rect.height != 0 ? (local.y - rect.y) / rect.height : 0};
  }
  bool contains(glm::vec2 screen) const {
    const glm::vec2 local = toLocalPoint(screen);
    return local.x >= rect.x && local.y >= rect.y && local.x < rect.x + rect.width &&
           local.y < rect.y + rect.height;
  }
  glm::vec2 screenCenter() const {
    return toScreenPoint({rect.x + rect.width / 2, rect.y + rect.height / 2});
  }
};

}  // namespace blz
