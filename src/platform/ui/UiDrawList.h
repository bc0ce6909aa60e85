#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Math.h"
#include "platform/ui/UiImage.h"

namespace blz {

// A rectangle in screen pixels, origin at the top-left corner, y growing downwards.
struct UiPixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const UiPixelRect&) const = default;
};

// One textured, tinted quadrilateral of the UI. The corners are in screen pixels (origin
// top-left) in the order top-left, top-right, bottom-right, bottom-left of the source picture,
// and form the triangles (0, 1, 2) and (0, 2, 3). Most quads are axis-aligned rectangles; a
// rotated element or a piece of a radial fill has arbitrary corners, and a triangle repeats
// corner 3 = corner 0. Fills and shapes are cut on the CPU, so no special shader is needed.
// Windings differ (fills run both ways, elements can be mirrored): draw without face culling.
struct UiQuad {
  glm::vec2 corners[4];
  glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // v = 0 is the image's top row
  // Premultiplied by alpha (rgb already multiplied by a), like the image pixels. The fragment
  // is texel * color (or color alone without a texture), blended with ONE, ONE_MINUS_SRC_ALPHA.
  Color color;
  // Null draws the colour alone. The image outlives the draw list it is in.
  const UiImage* texture = nullptr;
  // Scissor in screen pixels (origin top-left; a GL scissor box needs y flipped). The whole
  // screen when the element is not clipped.
  UiPixelRect clip;
};

// Everything the UI draws in one frame, in draw order (canvases by sort order, then hierarchy
// order, parents before children; a text's glyphs after its own background). The UI system
// rebuilds it each frame, headless too; the renderer draws it after the 3D cameras with depth
// testing off, batching runs of quads that share texture and clip. The renderer gets it with
// `engine.system<UiSystem>()->buildDrawList()` just before drawing the UI.
struct UiDrawList {
  int screenWidth = 0;  // pixels; the projection maps [0, width] x [0, height] to the screen
  int screenHeight = 0;
  std::vector<UiQuad> quads;

  void clear(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    quads.clear();
  }
  UiPixelRect fullScreen() const {
    return {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  }
};

}  // namespace blz
