/*
 * Checks that a folder's lock is exclusive while its holder lives: a second lock on the same
 * folder is refused with a message, and destroying the first frees the folder again.
 */
#include "platform/prefs/DataFolderLock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

namespace blz {
namespace {

TEST(DataFolderLockTest, OneCopyHoldsAFolderUntilItEnds) {
  std::string pattern = (std::filesystem::temp_directory_path() / "blz-lock-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  auto first = std::make_unique<DataFolderLock>(folder);
  EXPECT_TRUE(first->held());
  DataFolderLock second(folder);
  EXPECT_FALSE(second.held());
  EXPECT_NE(second.problem().find("another copy of Blazeline"), std::string::npos);
  EXPECT_TRUE(DataFolderLock(folder / "elsewhere").held()) << "other folders stay free";
  // Ends the first holder while the refused one still exists, so a refused lock must not keep the
  // folder busy either.
  first.reset();
  EXPECT_TRUE(DataFolderLock(folder).held());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace blz
