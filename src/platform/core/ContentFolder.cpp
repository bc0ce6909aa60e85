/*
 * Finds the content folder by climbing from the program's folder towards the root until a
 * share/blazeline with a scenes folder inside turns up.
 */
#include "platform/core/ContentFolder.h"

#include <system_error>

namespace blz {
namespace {

std::filesystem::path programFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path(error) : program.parent_path();
}

}  // namespace

const std::filesystem::path& ContentFolder::ofProgram() {
  static const std::filesystem::path folder = findFrom(programFolder());
  return folder;
}

std::filesystem::path ContentFolder::findFrom(const std::filesystem::path& programFolder) {
  std::error_code error;
  for (std::filesystem::path at = programFolder; !at.empty(); at = at.parent_path()) {
    const std::filesystem::path candidate = at / kRelative;
    if (std::filesystem::is_directory(candidate / "scenes", error)) return candidate;
    // The root folder is its own parent, so without this stop the climb would never end.
    if (at == at.parent_path()) break;
  }
  return {};
}

}  // namespace blz
