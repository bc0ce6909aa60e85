#pragma once

#include <filesystem>
#include <optional>

namespace blz {

// Where the game keeps what it writes: the preference store, the analytics log and the log.
class DataFolder {
 public:
  // `fromFlag` (the --data-dir option) when given, else $XDG_DATA_HOME/blazeline, else
  // ~/.local/share/blazeline. Only names the folder; the store creates it on first use.
  static std::filesystem::path resolve(const std::optional<std::filesystem::path>& fromFlag);
};

}  // namespace blz
