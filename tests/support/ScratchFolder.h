#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace blz::test {

// A folder of one test's own under the temporary folder, unique even when ctest runs the same
// test program side by side, and removed with all it holds when the object goes. Tests that
// write files write them here, so a run leaves nothing behind.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view purpose = "test") {
    std::string name = "blazeline-";  // in steps: GCC 12 misreads "..." + string as an overlap
    name += purpose;
    name += "-XXXXXX";
    std::string pattern = (base() / name).string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot create a scratch folder like " + pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;  // a test that failed half-way still leaves a folder to remove
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

  // Where scratch folders go: TEST_TMPDIR when the test runner sets one, else the system's
  // temporary folder (TMPDIR, else /tmp).
  static std::filesystem::path base() {
    const char* forTests = std::getenv("TEST_TMPDIR");
    if (forTests != nullptr && *forTests != '\0') return forTests;
    return std::filesystem::temp_directory_path();
  }

  // One folder for the whole test program, removed when it exits, for helpers that outlive a
  // test's own objects (ctest runs every test in a process of its own).
  static const ScratchFolder& forProgram() {
    static const ScratchFolder folder("tests");
    return folder;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace blz::test
