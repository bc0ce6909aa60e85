/*
 * Decodes a picture file into a sprite with premultiplied colours and no border.
 */
#include "platform/ui/Sprite.h"

#include <stb_image.h>

#include "platform/core/Log.h"

namespace blz {

std::shared_ptr<Sprite> Sprite::loadPng(const std::filesystem::path& file) {
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so the loop below can step four bytes per
  // pixel.
  stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!data) {
    Log::error("cannot read the picture " + file.string() + ": " + stbi_failure_reason());
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->image = UiImage(width, height);
  for (std::size_t i = 0; i < sprite->image.pixels.size(); i += 4) {
    const unsigned alpha = data[i + 3];
    // Adding 127 rounds to nearest: colour 201 at alpha 128 is 100.9 and becomes 101.
    for (int c = 0; c < 3; ++c)
      sprite->image.pixels[i + c] = static_cast<std::uint8_t>((data[i + c] * alpha + 127) / 255);
    sprite->image.pixels[i + 3] = static_cast<std::uint8_t>(alpha);
  }
  stbi_image_free(data);
  return sprite;
}

}  // namespace blz
