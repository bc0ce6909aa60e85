/*
 * Creates folders and files that only their owner can use, setting the mode again after each
 * creation because the umask may have removed bits from the one asked for. What already exists is
 * left alone, and failures come back in `error`.
 */
#include "platform/core/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace blz {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

std::error_code lastError() {
  return {errno, std::generic_category()};
}

}  // namespace

void PrivateFiles::createFolders(const fs::path& folder, std::error_code& error) {
  error.clear();
  std::vector<fs::path> missing;
  // Collects missing folders deepest first, up to the first that exists; for a/b/c with only a
  // present, a/b is then made before a/b/c.
  for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
    struct stat found {};
    if (::stat(at.c_str(), &found) == 0) {
      if (!S_ISDIR(found.st_mode)) error = std::make_error_code(std::errc::not_a_directory);
      break;
    }
    if (errno != ENOENT) {
      error = lastError();
      break;
    }
    missing.push_back(at);
    // The root is its own parent, so the walk would not end without this.
    if (at == at.parent_path()) break;
  }
  for (auto at = missing.rbegin(); !error && at != missing.rend(); ++at) {
    if (::mkdir(at->c_str(), kFolderMode) != 0) {
      if (errno != EEXIST) error = lastError();           // EEXIST: made meanwhile by another copy
    } else if (::chmod(at->c_str(), kFolderMode) != 0) {  // the umask may have taken rights
      error = lastError();
    }
  }
}

void PrivateFiles::createFile(const fs::path& file, std::error_code& error) {
  error.clear();
  // O_EXCL makes the check and the creation one step, so an existing file is neither opened nor
  // changed.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (fd < 0) {
    if (errno != EEXIST) error = lastError();
    return;
  }
  if (::fchmod(fd, kFileMode) != 0) error = lastError();
  ::close(fd);
}

}  // namespace blz
