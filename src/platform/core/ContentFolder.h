#pragma once

#include <filesystem>

namespace blz {

// Where the game's data is read from: scenes, templates, UI pictures, sounds and fonts. It is
// the share/blazeline folder of the nearest folder at or above the running program's own
// folder, so an installed program (prefix/bin/blazeline) reads prefix/share/blazeline, and a
// program in a build tree reads what the build put together in build/share/blazeline. No path
// of the machine that built the program is kept in it.
class ContentFolder {
 public:
  static constexpr const char* kRelative = "share/blazeline";

  // The running program's content folder (looked up once), or an empty path when none of its
  // folders holds one.
  static const std::filesystem::path& ofProgram();
  // The same search from a given folder.
  static std::filesystem::path findFrom(const std::filesystem::path& programFolder);
};

}  // namespace blz
