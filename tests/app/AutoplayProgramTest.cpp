// The program with --autoplay: it plays the chosen level on a fresh data folder, prints one
// line on standard output and says by its exit status whether the level was completed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/PreferenceKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/ProgramRun.h"

namespace {

const std::filesystem::path& dataFolder() {
  static const std::filesystem::path folder = programFolder("autoplay-data");
  return folder;
}

// `stored` is written to the data folder's store first.
ProgramRun blazeline(const std::string& arguments,
                     const std::vector<std::pair<std::string_view, int>>& stored = {}) {
  std::filesystem::remove_all(dataFolder());
  if (!stored.empty()) {
    blz::PreferenceStore prefs(dataFolder());
    for (const auto& [key, value] : stored) prefs.writeInt(key, value);
  }
  return runProgram("autoplay", arguments, dataFolder().string());
}

TEST(AutoplayProgramTest, PlaysTheChosenLevelOnAFreshInstallAndPrintsOneLine) {
  // A fresh data folder would play level 1 at the first load; --level 2 must still play 2.
  const ProgramRun run = blazeline("--autoplay --fast --level 2");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.rfind("level 2 completed: ", 0), 0u) << run.out;
  EXPECT_NE(run.out.find(" s left, cash 0 -> 1"), std::string::npos) << "100 and the coins";
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line";
}

// The program ends only after the completion has written the progress a player's would.
TEST(AutoplayProgramTest, ACompletedLevelLeavesTheNextOneUnlockedAndChosen) {
  // A player who has accepted the privacy policy and answered the ads question, so the game
  // writes its events and asks for ads.
  const ProgramRun run = blazeline("--autoplay --fast --level 1",
                                   {{game::keys::kPrivacy, 1}, {game::keys::kConsentSet, 0}});
  ASSERT_EQ(run.status, 0) << run.out;
  const blz::PreferenceStore prefs(dataFolder());
  EXPECT_EQ(prefs.readInt(game::keys::kLevelNumber), 2);
  EXPECT_EQ(prefs.readInt(game::keys::unlockKey(0, 1)), 1);
  EXPECT_GE(prefs.readInt(game::keys::kCash), 100)
      << "the level's 100 and the coins picked on the way";
  EXPECT_NE(run.out.find("cash 0 -> " + std::to_string(prefs.readInt(game::keys::kCash)) + ","),
            std::string::npos)
      << run.out;
  // The completion's interstitial, placed and reported 1.5 s after the card, as for a player.
  std::ifstream analytics(dataFolder() / "analytics.jsonl");
  const std::string events(std::istreambuf_iterator<char>(analytics), {});
  EXPECT_NE(events.find("\"Interstitial\":\"Level Complete\""), std::string::npos) << events;
}

TEST(AutoplayProgramTest, AStopBeforeTheOutcomeIsAFailure) {
  const ProgramRun run = blazeline("--autoplay --fast --level 1 --frames 120");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind("level 1 failed (stopped before the end): ", 0), 0u) << run.out;
}

}  // namespace
