#pragma once

#include <filesystem>
#include <string_view>

namespace blz {

// Names of assets that content files give (templates, sounds, sprites, textures) are read as
// relative paths inside one content folder; these checks keep them there.
class ContentPath {
 public:
  // A relative path with no ".." part: it cannot leave the folder it is looked up in.
  static bool staysInside(std::string_view name);
  // A scene's name as the build list, a recording or a scene's field gives it: one that stays
  // inside content/scenes/, with no "/" and no ".json" (which would make it a file's path).
  static bool isSceneName(std::string_view name);
  // Whether `file` is an existing regular file; false, not an exception, for a name too long
  // for the file system or any other error.
  static bool isFile(const std::filesystem::path& file);
};

}  // namespace blz
