// A line repeated within a few seconds is written once and counted, on the console and in the
// log file; the captured lines that tests read keep every repeat.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RepeatedLines.h"
#include "support/ScratchFolder.h"

namespace blz {
namespace {

using Lines = std::vector<std::string>;

TEST(RepeatedLinesTest, RepeatsWithinTheWindowAreCountedOnceItEnds) {
  RepeatedLines folder(5.0);
  EXPECT_EQ(folder.accept("Inside Check Null", 0.0), Lines{"Inside Check Null"});
  // Two lines taking turns fold each on its own.
  EXPECT_EQ(folder.accept("Damage PS.........", 0.1), Lines{"Damage PS........."});
  for (int i = 0; i < 546; ++i) {
    EXPECT_TRUE(folder.accept("Inside Check Null", 0.2 + i * 0.005).empty());
    EXPECT_TRUE(folder.accept("Damage PS.........", 0.2 + i * 0.005).empty());
  }
  EXPECT_TRUE(folder.accept("Inside Check Null", 4.99).empty());
  EXPECT_EQ(folder.accept("Level Complete", 5.2),
            (Lines{"Inside Check Null (repeated 547 more times)",
                   "Damage PS......... (repeated 546 more times)", "Level Complete"}));
  EXPECT_EQ(folder.accept("Inside Check Null", 5.3), Lines{"Inside Check Null"})
      << "after its window a line is written in full again";
}

TEST(RepeatedLinesTest, ALineSeenOnceLeavesNoCountAndFlushCountsTheRest) {
  RepeatedLines folder(5.0);
  folder.accept("2", 0);
  folder.accept("3", 1);
  folder.accept("3", 2);
  EXPECT_EQ(folder.accept("4", 9), Lines({"3 (repeated 1 more time)", "4"}));
  folder.accept("4", 10);
  EXPECT_EQ(folder.flush(), Lines{"4 (repeated 1 more time)"});
  EXPECT_TRUE(folder.flush().empty());
}

TEST(RepeatedLinesTest, TheLogFileFoldsRepeatsAndTheCapturedLinesKeepThemAll) {
  Log::setEcho(false);
  Log::closeFile();  // counts left by earlier tests go to the console, not into this file
  Log::clear();
  const blz::test::ScratchFolder scratch("log");
  const auto file = scratch / "repeated-lines-test.log";
  Log::openFile(file);
  for (int i = 0; i < 100; ++i) Log::info("Inside Check Null");
  Log::warning("Inside Check Null");  // another level is another line
  Log::closeFile();

  std::ifstream in(file);
  Lines written;
  for (std::string line; std::getline(in, line);) written.push_back(line);
  EXPECT_EQ(written, (Lines{"Inside Check Null", "warning: Inside Check Null",
                            "Inside Check Null (repeated 99 more times)"}));
  EXPECT_EQ(Log::texts().size(), 101u);
}

}  // namespace
}  // namespace blz
