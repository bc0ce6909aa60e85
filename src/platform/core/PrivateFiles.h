#pragma once

#include <filesystem>
#include <system_error>

namespace blz {

// The data folder holds the player's progress, logs and analytics: what the game creates there
// is the player's alone (folders 0700, files 0600), whatever the umask. Folders and files that
// already exist keep their mode.
class PrivateFiles {
 public:
  // Creates `folder` and every missing folder above it, each 0700. `error` is set (and nothing
  // more is created) when a step fails, also when something on the way is not a folder.
  static void createFolders(const std::filesystem::path& folder, std::error_code& error);
  // Creates `file` empty and 0600 when it does not exist yet, so that the writer opening it
  // next keeps that mode. `error` is set when it can be neither found nor created.
  static void createFile(const std::filesystem::path& file, std::error_code& error);
};

}  // namespace blz
