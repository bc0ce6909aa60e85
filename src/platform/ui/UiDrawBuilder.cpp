/*
 * Appends screen-space quads to the draw list for the graphics of placed elements. Images are
 * meshed into a reused scratch list and texts come from their cached layout; both end in push,
 * which applies the element's transform. The list is in draw order, so elements must be added back
 * to front.
 */
#include "platform/ui/UiDrawBuilder.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMesher.h"
#include "platform/ui/Text.h"

namespace blz {

void UiDrawBuilder::add(const PlacedElement& element, std::span<Graphic* const> graphics) {
  for (Graphic* graphic : graphics) {
    if (auto* image = dynamic_cast<const Image*>(graphic))
      addImage(element, *image);
    else if (auto* text = dynamic_cast<Text*>(graphic))
      addText(element, *text);
  }
}

void UiDrawBuilder::addImage(const PlacedElement& element, const Image& image) {
  const Color color = image.drawColor(element.alpha);
  if (color.a <= 0) return;
  const Sprite* picture = image.picture();
  // Clearing keeps the capacity, so the buffer is reused from image to image.
  scratch_.clear();
  ImageMesher::mesh(image, element.rect, element.canvasScale, scratch_);
  for (const LocalQuad& quad : scratch_)
    push(element, quad.corners, quad.uvs, color, picture ? &picture->image : nullptr);
}

void UiDrawBuilder::addText(const PlacedElement& element, Text& text) {
  const Color color = text.drawColor(element.alpha);
  if (color.a <= 0 || text.text().empty()) return;
  const LaidOutText& laid =
      text.layout(atlas_, element.canvasScale, {element.rect.width, element.rect.height});
  const UiImage& atlasImage = atlas_.image();
  // Scales atlas pixels to texture coordinates: in an atlas 512 wide, a glyph at 128 starts at u =
  // 0.25.
  const glm::vec2 texel{1.0f / static_cast<float>(atlasImage.width),
                        1.0f / static_cast<float>(atlasImage.height)};
  const glm::vec2 origin{element.rect.x, element.rect.y};
  for (const PlacedGlyph& placed : laid.glyphs) {
    const Glyph& g = placed.glyph;
    const glm::vec2 min = origin + placed.topLeft;
    const glm::vec2 max = min + glm::vec2(g.width, g.height);
    const glm::vec2 uvMin = glm::vec2(g.atlasX, g.atlasY) * texel;
    const glm::vec2 uvMax = glm::vec2(g.atlasX + g.width, g.atlasY + g.height) * texel;
    // Corners and uvs must run in the same order, the one UiQuad's two triangles expect.
    const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    push(element, corners, uvs, color, &atlasImage);
  }
}

void UiDrawBuilder::push(const PlacedElement& element, const glm::vec2 (&corners)[4],
                         const glm::vec2 (&uvs)[4], const Color& color, const UiImage* texture) {
  UiQuad& quad = list_.quads.emplace_back();
  for (int i = 0; i < 4; ++i) {
    quad.corners[i] = element.toScreenPoint(corners[i]);
    quad.uvs[i] = uvs[i];
  }
  quad.color = color;
  quad.texture = texture;
  // Uses the screen size last given to the list's clear(), which must therefore come before the
  // frame's elements.
  quad.clip = list_.fullScreen();
}

}  // namespace blz
