#pragma once

#include <span>
#include <vector>

#include "platform/ui/ImageMesher.h"
#include "platform/ui/PlacedElement.h"
#include "platform/ui/UiDrawList.h"

namespace blz {

class GlyphAtlas;
class Graphic;
class Image;
class Text;

// Turns the placed elements of a frame into the draw list: each element's enabled graphics in
// component order, images cut by ImageMesher and texts as one quad per glyph of the atlas.
class UiDrawBuilder {
 public:
  UiDrawBuilder(GlyphAtlas& atlas, UiDrawList& list) : atlas_(atlas), list_(list) {}

  void add(const PlacedElement& element, std::span<Graphic* const> graphics);

 private:
  void addImage(const PlacedElement& element, const Image& image);
  void addText(const PlacedElement& element, Text& text);
  void push(const PlacedElement& element, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
            const Color& color, const UiImage* texture);

  GlyphAtlas& atlas_;
  UiDrawList& list_;
  std::vector<LocalQuad> scratch_;
};

}  // namespace blz
