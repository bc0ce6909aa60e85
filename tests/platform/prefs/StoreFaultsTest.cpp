// Every open, write and sync of the preference database failing in turn, from its first use to
// past the last: the game never crashes, tells the player once that progress cannot be saved,
// never moves an intact file aside, and the progress saved before the fault is still there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FaultyFiles.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/ScratchFolder.h"

namespace blz {
namespace {

namespace fs = std::filesystem;

int unsavedReports() {
  int count = 0;
  for (const LogLine& line : Log::lines())
    count += line.text.find("progress cannot be saved") != std::string::npos;
  return count;
}

bool anythingMovedAside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
  return false;
}

// The level play that saves: one completion's cash and unlock, then the next level's choice.
void playAndSave(const fs::path& folder) {
  PreferenceStore store(folder);
  store.writeInt("Cash", store.readInt("Cash") + 125);
  store.writeInt("levels_0_2", 1);
  store.writeInt("Level_Number", 3);
}

struct FaultKind {
  FaultyFiles::Span span;
  const char* name;
};

TEST(StoreFaultsTest, EveryFailingCallKeepsTheLastGoodProgressAndIsToldOnce) {
  Log::setEcho(false);
  const test::ScratchFolder scratch("store-faults");
  const fs::path folder = scratch / "data";
  int runs = 0;
  for (auto [span, spanName] : {FaultKind{FaultyFiles::Span::FromThenOn, "from use"},
                                FaultKind{FaultyFiles::Span::Once, "once, at use"}})
    for (auto call : {FaultyFiles::Call::Open, FaultyFiles::Call::Write, FaultyFiles::Call::Sync}) {
      for (int failFrom = 1;; ++failFrom) {
        SCOPED_TRACE("call " + std::to_string(static_cast<int>(call)) + " failing " + spanName +
                     " " + std::to_string(failFrom));
        fs::remove_all(folder);
        {
          PreferenceStore saved(folder);
          saved.writeInt("Cash", 400);
          saved.writeInt("levels_0_1", 1);
        }
        Log::clear();
        bool hit = false;
        {
          FaultyFiles faults(call, failFrom, span);
          playAndSave(folder);
          hit = faults.hit();
        }
        ++runs;
        EXPECT_FALSE(anythingMovedAside(folder)) << "a failing disk is not a damaged file";
        PreferenceStore after(folder);
        EXPECT_EQ(after.readInt("levels_0_1"), 1);
        const int cash = after.readInt("Cash");
        EXPECT_TRUE(cash == 400 || cash == 525) << cash;
        // A fault after the last commit (the checkpoint as the store closes) loses nothing; a
        // failed sync may still have reached the disk, and the player was rightly warned.
        const bool saved =
            cash == 525 && after.readInt("levels_0_2") == 1 && after.readInt("Level_Number") == 3;
        EXPECT_LE(unsavedReports(), 1);
        if (!saved) {
          EXPECT_EQ(unsavedReports(), 1);
        }
        EXPECT_TRUE(hit || saved);
        // A write or sync that fails once is made good by the saves after it, so nothing is lost
        // when the disk recovers (an open that fails leaves the run read-only, and says so).
        if (span == FaultyFiles::Span::Once && call != FaultyFiles::Call::Open) {
          EXPECT_TRUE(saved) << "cash " << cash;
        }
        if (!hit) break;
      }
    }
  EXPECT_GT(runs, 20);
}

}  // namespace
}  // namespace blz
