/*
 * Checks names by their text alone; isFile is the one that asks the disk.
 */
#include "platform/core/ContentPath.h"

#include <algorithm>
#include <system_error>

namespace blz {

bool ContentPath::staysInside(std::string_view name) {
  const std::filesystem::path path(name);
  if (name.empty() || path.is_absolute() || path.has_root_name()) return false;
  // Parts are compared whole: "a..b" passes, while "a/../b" is refused although it ends up inside.
  return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

bool ContentPath::isSceneName(std::string_view name) {
  return staysInside(name) && name.find('/') == std::string_view::npos && !name.ends_with(".json");
}

bool ContentPath::isFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

}  // namespace blz
