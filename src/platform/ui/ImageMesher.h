#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/UiDrawList.h"

namespace blz {

class Image;

// A quad in an element's own layout space, before its transform to the screen.
struct LocalQuad {
  glm::vec2 corners[4];
  glm::vec2 uvs[4];
};

// Cuts an image into quads: one for a plain image, nine for a sliced sprite, and for fills the
// filled part only (a radial fill as a fan of triangles around the centre).
class ImageMesher {
 public:
  static void mesh(const Image& image, const UiPixelRect& rect, float canvasScale,
                   std::vector<LocalQuad>& out);

 private:
  static void sliced(const Image& image, const UiPixelRect& rect, float canvasScale,
                     std::vector<LocalQuad>& out);
  static void linearFill(const Image& image, const UiPixelRect& rect, float amount,
                         std::vector<LocalQuad>& out);
  static void radialFill(const Image& image, const UiPixelRect& rect, float amount,
                         std::vector<LocalQuad>& out);
};

}  // namespace blz
