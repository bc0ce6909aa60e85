/*
 * Follows analytics events from sendCustomEvent to the log on disk. An event is kept in recorded()
 * for the whole run and, where a file may yet receive it, also in a queue; flush appends the queue
 * as one JSON line per event and empties it only if the write succeeds. The tests put obstacles in
 * the way, such as a blocked folder, a full disk, a cut-off line or a consent answer not yet
 * given, then check the result of flush, the queue and the file.
 */
#include "platform/analytics/AnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;
using blz::AnalyticsResult;
using blz::AnalyticsService;
using blz::Log;

namespace {

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    // Only the path is set. The service creates the folder when it flushes, so a test can first
    // put something else in its place.
    dir = scratch / "analytics";
  }

  // A missing file gives an empty list, which the declined case below relies on. A line that is
  // not valid JSON throws and so fails the test.
  static std::vector<nlohmann::json> linesOf(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  const blz::test::ScratchFolder scratch{"analytics"};
  fs::path dir;
};

TEST_F(AnalyticsServiceTest, FlushAppendsOneJsonLinePerEventWithTimeAndRun) {
  AnalyticsService service(dir);
  service.sendCustomEvent("GamePlay", {{"LevelCompleted", "=3"}});
  EXPECT_FALSE(fs::exists(service.file())) << "nothing is written before a flush";
  EXPECT_EQ(service.flush(), AnalyticsResult::Ok);
  service.sendCustomEvent("MainMenu", {{"PlayButtonClicked", "None"}});
  service.flush();

  const auto lines = linesOf(dir / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "GamePlay");
  EXPECT_EQ(lines[0]["parameters"], nlohmann::json({{"LevelCompleted", "=3"}}));
  EXPECT_EQ(lines[0]["run"], service.runId());
  EXPECT_EQ(lines[1]["event"], "MainMenu");
  // The time differs from run to run, so only its length is compared: 24 characters, with
  // milliseconds and a closing Z.
  EXPECT_EQ(lines[0]["time"].get<std::string>().size(),
            std::string("2024-01-01T00:00:00.000Z").size());
  EXPECT_EQ(service.queued(), 0u);
}

TEST_F(AnalyticsServiceTest, ANewRunAppendsWithItsOwnRunId) {
  std::string firstRun;
  {
    // Its scope ends before the second service is made, as one run of the game ends before the
    // next.
    AnalyticsService first(dir);
    firstRun = first.runId();
    first.sendCustomEvent("GamePlay", {{"TimeOver", "None"}});
    first.flush();
  }
  AnalyticsService second(dir);
  second.sendCustomEvent("GamePlay", {{"TimeOver", "None"}});
  second.flush();
  const auto lines = linesOf(dir / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["run"], firstRun);
  EXPECT_EQ(lines[1]["run"], second.runId());
  EXPECT_NE(firstRun, second.runId());
}

// A crash in the middle of a line leaves it cut off; the next run's first event starts afresh.
TEST_F(AnalyticsServiceTest, ALineCutOffByACrashDoesNotSwallowTheNextEvent) {
  fs::create_directories(dir);
  // Written without a closing newline, so a plain append would join the next event to this
  // fragment and spoil both.
  std::ofstream(dir / "analytics.jsonl") << R"({"time": "2024-01-01T00:00:00.000Z", "ev)";
  AnalyticsService service(dir);
  service.sendCustomEvent("GamePlay", {{"TimeOver", "None"}});
  service.flush();
  // Read as plain text, because linesOf would throw on the cut-off first line.
  std::ifstream in(dir / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The fragment stays as it is; the service has begun a new line after it.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "GamePlay");
}

TEST_F(AnalyticsServiceTest, AnUnwritableLogIsReportedOnceAndItsEventsWaitInMemory) {
  // The data folder's place is taken by a plain file, so the log cannot be created.
  std::ofstream(dir.string()) << "not a folder";
  AnalyticsService service(dir);
  service.sendCustomEvent("GamePlay", {{"LevelFailed", "=1"}});
  EXPECT_EQ(service.flush(), AnalyticsResult::NotWritten);
  service.sendCustomEvent("GamePlay", {{"TimeOver", "None"}});
  EXPECT_EQ(service.flush(), AnalyticsResult::NotWritten);

  int reports = 0;
  for (const std::string& line : Log::texts())
    if (line.find("analytics log") != std::string::npos) ++reports;
  // Two flushes failed but one report was made, so a lasting fault does not fill the log.
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(service.recorded().size(), 2u);
  EXPECT_EQ(service.queued(), 2u);

  // With the obstacle gone the same service recovers: one flush makes the folder and writes both
  // waiting events.
  fs::remove(dir);
  EXPECT_EQ(service.flush(), AnalyticsResult::Ok);
  EXPECT_EQ(linesOf(dir / "analytics.jsonl").size(), 2u);
}

TEST_F(AnalyticsServiceTest, AFullDiskIsReportedOnceAndTheEventsWaitForTheNextFlush) {
  // The log opens but every write fails, as on a full disk.
  fs::create_directories(dir);
  // On Linux this device can be opened, but writes to it fail for want of space, so the error
  // comes at the write and not at the opening.
  fs::create_symlink("/dev/full", dir / "analytics.jsonl");
  AnalyticsService service(dir);
  service.sendCustomEvent("GamePlay", {{"LevelFailed", "=1"}});
  EXPECT_EQ(service.flush(), AnalyticsResult::NotWritten);
  service.sendCustomEvent("GamePlay", {{"TimeOver", "None"}});
  EXPECT_EQ(service.flush(), AnalyticsResult::NotWritten);
  EXPECT_EQ(Log::texts().size(), 1u);
  EXPECT_NE(Log::texts()[0].find("could not be written"), std::string::npos);
  // A failed write leaves its events in the queue, neither lost nor queued twice.
  EXPECT_EQ(service.queued(), 2u);

  // Removes the link and not the device behind it, so the next flush makes an ordinary file.
  fs::remove(dir / "analytics.jsonl");
  EXPECT_EQ(service.flush(), AnalyticsResult::Ok);
  EXPECT_EQ(linesOf(dir / "analytics.jsonl").size(), 2u);
}

// Events wait in memory for the player's answer: given, they are written with those after;
// declined, the waiting ones are dropped and none after is kept for the file.
TEST_F(AnalyticsServiceTest, EventsFollowThePlayersAnswer) {
  for (const auto answer : {blz::AnalyticsConsent::Given, blz::AnalyticsConsent::Declined}) {
    // A folder for each answer, so that lines written in the first round cannot be counted in the
    // second.
    const fs::path folder = dir / (answer == blz::AnalyticsConsent::Given ? "given" : "declined");
    AnalyticsService service(folder);
    service.setConsent(blz::AnalyticsConsent::Unanswered);
    service.sendCustomEvent("MainMenu", {{"FirstOpen", "None"}});
    EXPECT_EQ(service.flush(), AnalyticsResult::NotWritten);
    EXPECT_FALSE(fs::exists(folder / AnalyticsService::kFileName));
    service.setConsent(answer);
    service.sendCustomEvent("MainMenu", {{"PlayButtonClicked", "None"}});
    service.flush();
    // Given writes the event that waited and the one sent after, 1 + 1 = 2; declined writes
    // neither.
    const std::size_t written = answer == blz::AnalyticsConsent::Given ? 2 : 0;
    EXPECT_EQ(linesOf(folder / AnalyticsService::kFileName).size(), written);
    EXPECT_EQ(service.recorded().size(), 2u) << "the run still knows what it reported";
  }
}

TEST_F(AnalyticsServiceTest, AMemoryOnlyServiceRecordsAndKeepsNoQueue) {
  AnalyticsService service;
  EXPECT_TRUE(service.initializeOnStartup());
  service.sendCustomEvent("GamePlay", {{"Banner", "Hide Banner"}});
  // NotWritten is the normal result without a folder and is not logged as a fault. Events are not
  // queued either, since no flush could ever empty the queue.
  EXPECT_EQ(service.flush(), AnalyticsResult::NotWritten);
  EXPECT_EQ(service.queued(), 0u);
  ASSERT_EQ(service.recorded().size(), 1u);
  EXPECT_EQ(service.recorded()[0].parameters.at("Banner"), "Hide Banner");
  EXPECT_TRUE(Log::texts().empty());
}

}  // namespace
