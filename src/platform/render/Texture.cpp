/*
 * Checks a texture name, then tries it in two content folders and decodes the first file found
 * into a new shared Texture.
 */
#include "platform/render/Texture.h"

#include "platform/core/ContentPath.h"
#include "platform/core/Log.h"

namespace blz {

std::shared_ptr<Texture> Texture::loadFromContent(const std::filesystem::path& contentDir,
                                                  std::string_view name) {
  std::filesystem::path relative(name);
  if (!ContentPath::staysInside(name)) {
    Log::warning("texture \"" + std::string(name) +
                 "\" is not a file name inside the content folder");
    return nullptr;
  }
  if (relative.extension().empty()) relative += ".png";
  // The order matters: a file in textures hides one of the same name in ui, and if it cannot be
  // decoded the search ends there instead of going on to ui.
  for (const char* folder : {"textures", "ui"}) {
    const auto file = contentDir / folder / relative;
    if (!ContentPath::isFile(file)) continue;
    std::string error;
    auto image = RgbaImage::loadPng(file, &error);
    if (!image) {
      Log::warning("texture " + file.string() + " cannot be read: " + error);
      return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = std::string(name);
    texture->image = std::move(*image);
    return texture;
  }
  return nullptr;
}

}  // namespace blz
