#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/RgbaImage.h"

namespace blz {

// A picture that materials and particles sample, loaded once per run and shared. Scene files
// name it by file name ("brick.png" or "brick") in content/textures/ or content/ui/.
struct Texture {
  std::string name;
  RgbaImage image;
  // Linear filtering and mipmaps; false keeps hard pixel edges.
  bool smooth = true;

  // Loads `name` from contentDir/textures or contentDir/ui. Names that leave those folders
  // ("../x", absolute paths) are refused. Null, with a log line, when there is no such PNG.
  static std::shared_ptr<Texture> loadFromContent(const std::filesystem::path& contentDir,
                                                  std::string_view name);
};

}  // namespace blz
