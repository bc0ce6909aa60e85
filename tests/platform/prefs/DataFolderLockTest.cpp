/*
 * Checks that a folder's lock is exclusive, even between two locks in one process, and that it is
 * freed when its holder is destroyed.
 */
#include "platform/prefs/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/ScratchFolder.h"

namespace blz {
namespace {

TEST(DataFolderLockTest, OneCopyHoldsAFolderUntilItEnds) {
  const test::ScratchFolder scratch("lock");
  const std::filesystem::path& folder = scratch.path();
  // Held by pointer so that the test can end this lock while the refused second one still exists.
  auto first = std::make_unique<DataFolderLock>(folder);
  EXPECT_TRUE(first->held());
  DataFolderLock second(folder);
  EXPECT_FALSE(second.held());
  EXPECT_NE(second.problem().find("another copy of Blazeline"), std::string::npos);
  EXPECT_TRUE(DataFolderLock(folder / "elsewhere").held()) << "other folders stay free";
  first.reset();
  EXPECT_TRUE(DataFolderLock(folder).held());
}

}  // namespace
}  // namespace blz
