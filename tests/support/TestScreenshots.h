#pragma once

#include <filesystem>
#include <string_view>

namespace blz::test {

// Where window tests keep the frames they draw, for a developer to look at after a run: the
// build folder's test-screenshots/`suite`, never the system's temporary folder. Each run
// overwrites the pictures of the one before.
inline std::filesystem::path screenshotFolder(std::string_view suite) {
  const std::filesystem::path folder = std::filesystem::path(BLZ_TEST_SCREENSHOTS) / suite;
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace blz::test
