#include "platform/render/Texture.h"

#include "platform/core/Log.h"

namespace blz {
namespace {

bool staysInside(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::loadFromContent(const std::filesystem::path& contentDir,
                                                  std::string_view name) {
  std::filesystem::path relative(name);
  if (!staysInside(relative)) {
    Log::warning("texture \"" + std::string(name) +
                 "\" is not a file name inside the content folder");
    return nullptr;
  }
  if (relative.extension().empty()) relative += ".png";
  for (const char* folder : {"textures", "ui"}) {
    const auto file = contentDir / folder / relative;
    if (!std::filesystem::is_regular_file(file)) continue;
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
