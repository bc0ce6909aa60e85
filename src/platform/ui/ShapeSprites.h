#pragma once

#include "platform/ui/Sprite.h"

namespace blz {

// The shapes an Image can draw without a picture file.
enum class ImageShape { Rectangle, RoundedRectangle, Circle, Heart, Arrow, Corner };

// Small white pictures of the built-in shapes, drawn by our own code with smooth edges and made
// once per program. The rounded rectangle is nine-sliced; the arrow points right (turn its
// element to point it elsewhere). Corner is what a rounded screen corner hides: the square
// outside a quarter circle centred on its bottom-right corner (the top-left corner's mask).
// Rectangle has no picture: a plain colour quad.
class ShapeSprites {
 public:
  // Null for Rectangle.
  static const Sprite* get(ImageShape shape);
};

}  // namespace blz
