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
  // Whether `file` is an existing regular file; false, not an exception, for a name too long
  // for the file system or any other error.
  static bool isFile(const std::filesystem::path& file);
};

}  // namespace blz
