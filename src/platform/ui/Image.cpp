/*
 * Chooses the sprite an image draws and can size its element to match. Sizing goes through the
 * same choice, so a built-in shape's picture counts too.
 */
#include "platform/ui/Image.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectLayout.h"

namespace blz {

const Sprite* Image::picture() const {
  if (sprite) return sprite.get();
  return ShapeSprites::get(shape);
}

void Image::setNativeSize() {
  const Sprite* drawn = picture();
  RectLayout* layout = object().component<RectLayout>();
  // With no picture to measure or no layout to change, the size is left alone.
  if (!drawn || !layout) return;
  layout->size = {static_cast<float>(drawn->image.width), static_cast<float>(drawn->image.height)};
}

}  // namespace blz
