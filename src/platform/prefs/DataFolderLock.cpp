/*
 * Takes an exclusive flock on a file in the data folder without waiting for it, and keeps the
 * descriptor open until the destructor, since closing it releases the lock.
 */
#include "platform/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/PrivateFiles.h"

namespace blz {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDir) {
  std::error_code ignored;
  PrivateFiles::createFolders(dataDir, ignored);
  const auto file = dataDir / "blazeline.lock";
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  // Only EWOULDBLOCK means that someone else has the lock; after other errors held_ stays true.
  if (errno != EWOULDBLOCK) return;
  held_ = false;
  problem_ = "another copy of Blazeline is already running on the data folder " + dataDir.string() +
             "; close it first, or give this one its own --data-dir";
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace blz
