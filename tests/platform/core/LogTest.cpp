#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "support/ScratchFolder.h"

namespace blz {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each run appends to the log; once it has grown past a megabyte the earlier runs move to
// blazeline.log.1 (replacing an older one), so the folder's log stays bounded.
TEST(LogTest, ALongLogIsRotatedWhenTheNextRunOpensIt) {
  const test::ScratchFolder scratch("log");
  const fs::path& folder = scratch.path();
  const fs::path file = folder / "blazeline.log";
  Log::setEcho(false);

  std::ofstream(file) << "short run\n";
  Log::openFile(file);
  Log::info("second run");
  Log::closeFile();
  EXPECT_EQ(contents(file), "short run\nsecond run\n");
  EXPECT_FALSE(fs::exists(folder / "blazeline.log.1"));

  const std::string longRuns(2 << 20, 'x');
  std::ofstream(file) << longRuns;
  std::ofstream(folder / "blazeline.log.1") << "oldest";
  Log::openFile(file);
  Log::info("next run");
  Log::closeFile();
  EXPECT_EQ(contents(file), "next run\n");
  EXPECT_EQ(contents(folder / "blazeline.log.1"), longRuns);
}

}  // namespace
}  // namespace blz
