#pragma once

#include <filesystem>
#include <string>

namespace blz {

// Keeps one copy of the game on a data folder: two copies would each keep their own cash in
// memory and overwrite each other's. The lock is an advisory lock on a file in the folder; the
// system drops it when the process ends, however it ends.
class DataFolderLock {
 public:
  // Takes the lock on `dataDir` (creating the folder); see held() and problem().
  explicit DataFolderLock(const std::filesystem::path& dataDir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // False only when another copy of the game holds the folder. A folder where no lock file can
  // be made (read-only) counts as held: the store then says that nothing can be saved.
  bool held() const { return held_; }
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  bool held_ = true;
  std::string problem_;
};

}  // namespace blz
