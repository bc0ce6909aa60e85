/*
 * Chooses the folder for the game's data by trying sources in a fixed order: the flag,
 * XDG_DATA_HOME, the home folder, then a relative fallback. It only builds a path and creates
 * nothing on disk.
 */
#include "platform/prefs/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace blz {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFolderName = "blazeline";

// An environment folder counts only when set to an absolute path, as the XDG rules say.
std::optional<fs::path> absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An empty value is not absolute either, so it counts as unset.
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return fs::path(value);
}

std::optional<fs::path> homeFolder() {
  if (auto home = absoluteFromEnvironment("HOME")) return home;
  // HOME may be missing, so the user database is asked next; it can return null for an unknown
  // user.
  const passwd* account = getpwuid(getuid());
  if (account && account->pw_dir && fs::path(account->pw_dir).is_absolute())
    return fs::path(account->pw_dir);
  return std::nullopt;
}

}  // namespace

fs::path DataFolder::resolve(const std::optional<fs::path>& fromFlag) {
  // The flag is used as given, even when relative, and without kFolderName appended.
  if (fromFlag && !fromFlag->empty()) return *fromFlag;
  if (auto dataHome = absoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / kFolderName;
  if (auto home = homeFolder()) return *home / ".local" / "share" / kFolderName;
  Log::warning("no home folder; keeping the game's data in ./blazeline-data");
  // Relative, so it depends on the working directory.
  return fs::path("blazeline-data");
}

}  // namespace blz
