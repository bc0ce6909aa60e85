// The program as it is installed: it finds its content beside its own folder
// (prefix/bin/blazeline reads prefix/share/blazeline) and keeps nothing of the folders it was
// built in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// A prefix of its own with the program in bin/ and, when asked, the content in share/blazeline.
fs::path prefix(const std::string& name, bool withContent) {
  const fs::path root = blz::test::ScratchFolder::forProgram() / name;
  fs::remove_all(root);
  fs::create_directories(root / "bin");
  fs::copy_file(fs::path(BLZ_BINARY_DIR) / "blazeline", root / "bin" / "blazeline");
  if (withContent) {
    fs::create_directories(root / "share");
    fs::create_directory_symlink(fs::path(BLZ_BINARY_DIR) / "share" / "blazeline",
                                 root / "share" / "blazeline");
  }
  return root;
}

TEST(InstalledProgramTest, FindsItsContentBesideItsOwnFolder) {
  const fs::path root = prefix("installed", true);
  const ProgramRun r =
      runProgramAt(root / "bin" / "blazeline", root.filename().string(), "--frames 30");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("no house ads"), std::string::npos) << "the ads go with the content";
  fs::remove_all(root);
}

TEST(InstalledProgramTest, WithoutContentItSaysWhichFileIsMissing) {
  const fs::path root = prefix("bare", false);
  const ProgramRun r =
      runProgramAt(root / "bin" / "blazeline", root.filename().string(), "--frames 30");
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("no scene to start"), std::string::npos) << r.err;
  fs::remove_all(root);
}

TEST(InstalledProgramTest, KeepsNoFolderOfTheBuildingMachine) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers' own source locations keep whole paths; the installed build has none.
  GTEST_SKIP() << "a sanitizer build names its source files";
#endif
  std::ifstream in(fs::path(BLZ_BINARY_DIR) / "blazeline", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  ASSERT_GT(bytes.size(), 100000u);
  EXPECT_EQ(bytes.find(BLZ_SOURCE_DIR), std::string::npos) << "the source folder";
  EXPECT_EQ(bytes.find(BLZ_BINARY_DIR), std::string::npos) << "the build folder";
}

}  // namespace
