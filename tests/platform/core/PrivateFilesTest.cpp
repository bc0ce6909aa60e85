/*
 * Checks the modes and error codes of private folder and file creation against a real scratch
 * folder. The fixture clears the process umask around each test, modeOf reads the permission bits
 * back with stat, and the tests compare them with 0700 for new folders and 0600 for a new file.
 * Errors come back through a std::error_code.
 */
#include "platform/core/PrivateFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/ScratchFolder.h"

namespace blz {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const fs::path& path) {
  struct stat found {};
  // A failed stat gives 0, which matches none of the expected modes, so a missing path fails the
  // comparison.
  return ::stat(path.c_str(), &found) == 0 ? found.st_mode & 07777 : 0;
}

// Under the loosest umask there is, so that only the modes asked for can explain the result.
struct PrivateFilesTest : ::testing::Test {
  // The umask belongs to the whole process, so the old one is kept for TearDown to put back.
  void SetUp() override { oldMask_ = ::umask(0); }
  void TearDown() override { ::umask(oldMask_); }
  test::ScratchFolder scratch_{"private"};
  mode_t oldMask_ = 0;
};

TEST_F(PrivateFilesTest, WhatIsCreatedIsTheOwnersAloneAndWhatExistedKeepsItsMode) {
  ::chmod(scratch_.path().c_str(), 0755);
  std::error_code error;
  PrivateFiles::createFolders(scratch_ / "share" / "blazeline", error);
  ASSERT_FALSE(error) << error.message();
  EXPECT_EQ(modeOf(scratch_ / "share"), 0700u);
  EXPECT_EQ(modeOf(scratch_ / "share" / "blazeline"), 0700u);
  EXPECT_EQ(modeOf(scratch_.path()), 0755u) << "a folder that was there is left alone";

  const fs::path file = scratch_ / "share" / "blazeline" / "blazeline.log";
  PrivateFiles::createFile(file, error);
  ASSERT_FALSE(error) << error.message();
  EXPECT_EQ(modeOf(file), 0600u);
  // Four bytes, and below a mode other than 0600, so that a second createFile which emptied the
  // file or reset its mode would show.
  std::ofstream(file) << "kept";
  ::chmod(file.c_str(), 0640);
  PrivateFiles::createFile(file, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(modeOf(file), 0640u);
  EXPECT_EQ(fs::file_size(file), 4u) << "an existing file is neither emptied nor changed";
}

TEST_F(PrivateFilesTest, AFileInTheWayOfAFolderIsAnError) {
  std::ofstream(scratch_ / "data") << "not a folder";
  std::error_code error;
  PrivateFiles::createFolders(scratch_ / "data", error);
  EXPECT_EQ(error, std::errc::not_a_directory);
  PrivateFiles::createFolders(scratch_ / "data" / "blazeline", error);
  EXPECT_EQ(error, std::errc::not_a_directory);
  PrivateFiles::createFile(scratch_ / "missing" / "prefs.sqlite", error);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace blz
