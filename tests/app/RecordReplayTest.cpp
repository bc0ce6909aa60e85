// Recording a run and replaying it: the bot's level played back frame for frame, the same seed
// giving the same run, and a replay that does not match saying where.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty list and no error, so callers check the size before
// they use the last line.
std::vector<std::string> linesOf(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// An empty list still creates the file, with no bytes in it, which the "empty" case below depends
// on.
void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  for (const std::string& line : lines) out << line << '\n';
}

// Records the bot playing `level`; the recording is FOLDER/run.jsonl.
ProgramRun recordBot(const std::string& label, int level, int seed) {
  ProgramRun run = runProgram(label, "--autoplay --fast --level " + std::to_string(level) +
                                         " --seed " + std::to_string(seed) + " --record " +
                                         (programFolder(label) / "run.jsonl").string());
  // This does not stop the caller: the run is returned even after a failure, and the tests then
  // judge the recording they find.
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  return run;
}

// No level or seed is passed, as the recording's first line carries the seed, the start scene and
// the preferences.
ProgramRun replay(const std::string& label, const fs::path& recording) {
  return runProgram(label, "--fast --replay " + recording.string());
}

TEST(RecordReplayTest, ABotLevelReplaysFrameForFrameToTheSameDigest) {
  const ProgramRun recorded = recordBot("record-bot", 2, 7);
  const fs::path recording = recorded.folder / "run.jsonl";
  const auto lines = linesOf(recording);
  ASSERT_GT(lines.size(), 10u);
  EXPECT_NE(lines.back().find("\"type\":\"end\""), std::string::npos) << lines.back();

  const ProgramRun replayed = replay("replay-bot", recording);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_NE(replayed.err.find("the replay matched the recording over "), std::string::npos)
      << replayed.err;
  EXPECT_FALSE(fs::exists(replayed.folder / "data")) << "a replay leaves the data folder alone";
}

TEST(RecordReplayTest, TheSameSeedGivesTheSameRunTwice) {
  // Each run has its own label and so its own folder; with a shared one the second recording would
  // replace the first before the two are compared.
  const auto first = linesOf(recordBot("seed-first", 1, 3).folder / "run.jsonl");
  const auto second = linesOf(recordBot("seed-second", 1, 3).folder / "run.jsonl");
  ASSERT_FALSE(first.empty());
  // The last line is compared by itself first, so a difference in outcome is reported briefly
  // before the comparison of the whole recordings.
  EXPECT_EQ(first.back(), second.back()) << "the final digests differ";
  EXPECT_EQ(first, second);
}

// A recording whose input was changed no longer gives its run: the replay ends with status 1
// and names the first frame and field that came out differently.
TEST(RecordReplayTest, AChangedRecordingDivergesAndSaysWhere) {
  const ProgramRun recorded = recordBot("record-changed", 1, 1);
  auto lines = linesOf(recorded.folder / "run.jsonl");
  std::vector<std::string> changed;
  // Only the stick movements are dropped. The header and the end line stay, so the file still
  // reads as a complete recording and the replay fails on how the truck moves, not on the format.
  for (const std::string& line : lines)
    if (line.find("\"padaxis\"") == std::string::npos) changed.push_back(line);
  ASSERT_LT(changed.size(), lines.size()) << "the bot drives with the gamepad's sticks";
  writeLines(recorded.folder / "changed.jsonl", changed);

  const ProgramRun replayed = replay("replay-changed", recorded.folder / "changed.jsonl");
  EXPECT_EQ(replayed.status, 1) << replayed.err;
  EXPECT_NE(replayed.err.find("the replay diverged at frame "), std::string::npos) << replayed.err;
  EXPECT_NE(replayed.err.find("truck.position is "), std::string::npos) << replayed.err;
}

TEST(RecordReplayTest, AnUnreadableRecordingEndsWithStatusTwoNamingTheLine) {
  const std::string header =
      R"({"recording":"blazeline input","version":1,"seed":1,"scene":"MainMenu",)"
      R"("screen":[1280,720],"reachability":"None","skipSplashWait":true,"prefs":{}})";
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    const char* message;
  };
  const Case cases[] = {
      {"empty", {}, "line 1: the recording is empty"},
      {"not-a-recording", {R"({"objects": []})"}, "line 1: not a Blazeline input recording"},
      {"bad-event", {header, R"({"f":3,"type":"key","down":true})"}, "line 2: missing field"},
      {"frames-backwards",
       {header, R"({"f":5,"type":"quit"})", R"({"f":4,"type":"quit"})"},
       "line 3: frame 4 comes after frame 5"},
      {"number-too-large", {"1111111111e1111111"}, "line 1: number overflow"},
      {"no-end",
       {header, R"({"f":2,"type":"wheel","y":1})"},
       "line 2: the recording stops without its end"},
      {"scene-outside",
       {R"({"recording":"blazeline input","version":1,"seed":1,"scene":"../scenes/MainMenu",)"
        R"("screen":[1280,720],"reachability":"None","skipSplashWait":true,"prefs":{}})"},
       "line 1: \"scene\" names the file \"../scenes/MainMenu\": a replay starts in a scene of "
       "content/scenes/"},
      {"scene-device",
       {R"({"recording":"blazeline input","version":1,"seed":1,"scene":"/dev/zero",)"
        R"("screen":[1280,720],"reachability":"None","skipSplashWait":true,"prefs":{}})"},
       "line 1: \"scene\" names the file \"/dev/zero\""},
  };
  for (const Case& c : cases) {
    const fs::path file = programFolder("bad-recordings") / (std::string(c.label) + ".jsonl");
    fs::create_directories(file.parent_path());
    writeLines(file, c.lines);
    const ProgramRun run = replay(std::string("bad-") + c.label, file);
    EXPECT_EQ(run.status, 2) << c.label << ": " << run.err;
    EXPECT_NE(run.err.find(file.string() + ": " + c.message), std::string::npos)
        << c.label << ": " << run.err;
  }
}

// A replay must reach the end of its recording: an event on a frame far past the lines before
// it (which the replay would run for ever to reach; a recording has a digest every 30 frames)
// or a digest left behind by its frame ends it at once with status 1 and the line.
TEST(RecordReplayTest, LinesTheReplayCannotReachEndItWithStatusOneNamingTheLine) {
  const std::string header =
      R"({"recording":"blazeline input","version":1,"seed":1,"scene":"MainMenu",)"
      R"("screen":[1280,720],"reachability":"None","skipSplashWait":true,"prefs":{}})";
  const auto jumpingTo = [&](const std::string& frame) {
    return std::vector<std::string>{header, R"({"f":3,"type":"wheel","y":1})",
                                    R"({"f":)" + frame + R"(,"type":"wheel","y":1})",
                                    R"({"f":)" + frame + R"(,"type":"end","state":{}})"};
  };
  struct Case {
    std::string label;
    std::vector<std::string> lines;
    std::string message;
  };
  const Case cases[] = {
      {"1e12", jumpingTo("1000000000000"),
       "line 3: frame 1000000000000 stands 999999999997 frames "
       "after frame 3, past the recording's last frame"},
      {"2-to-32", jumpingTo("4294967295"), "line 3: frame 4294967295 stands "},
      {"2-to-64", jumpingTo("18446744073709551615"), "line 3: frame 18446744073709551615 stands "},
      {"31-frames-on", jumpingTo("34"), "line 3: frame 34 stands 31 frames after frame 3"},
      {"digest-of-frame-0",
       {header, R"({"f":0,"type":"digest","state":{}})", R"({"f":0,"type":"end","state":{}})"},
       "line 2: the digest of frame 0 comes after frame 1 has run"},
  };
  for (const Case& c : cases) {
    const fs::path file = programFolder("unreachable") / (c.label + ".jsonl");
    fs::create_directories(file.parent_path());
    writeLines(file, c.lines);
    const ProgramRun run = replay("unreachable-" + c.label, file);
    EXPECT_EQ(run.status, 1) << c.label << ": " << run.err;
    EXPECT_NE(run.err.find(file.string() + ": " + c.message), std::string::npos)
        << c.label << ": " << run.err;
  }
}

// A scene file of the player's own replays when the command line names it again, as it did for
// the recording: --scene is the one way to a file outside the content folder.
TEST(RecordReplayTest, ARecordingOfAnOutsideSceneReplaysOnlyWithThatSceneGiven) {
  const fs::path folder = programFolder("outside-scene");
  fs::create_directories(folder);
  const fs::path scene = folder / "Yard.json";
  std::ofstream(scene) << R"({"objects": [{"name": "Yard"}]})";
  const fs::path recording = folder / "yard.jsonl";
  const ProgramRun recorded =
      runProgram("record-outside", "--fast --frames 40 --scene " + scene.string() + " --record " +
                                       recording.string());
  ASSERT_EQ(recorded.status, 0) << recorded.err;

  EXPECT_EQ(runProgram("replay-outside",
                       "--fast --replay " + recording.string() + " --scene " + scene.string())
                .status,
            0);
  const ProgramRun bare = replay("replay-outside-bare", recording);
  EXPECT_EQ(bare.status, 2);
  EXPECT_NE(bare.err.find("line 1: \"scene\" names the file \"" + scene.string() +
                          "\": a replay starts in a scene of content/scenes/ unless --scene "
                          "gives that file"),
            std::string::npos)
      << bare.err;
}

// Inputs the fuzzer found crashing the game once, kept as fixtures: each now ends with a status.
TEST(RecordReplayTest, EveryRecordingTheFuzzerFoundEndsWithAStatus) {
  const fs::path fixtures = fs::path(BLZ_SOURCE_DIR) / "tests/fuzz/fuzz_recording";
  for (const auto& entry : fs::directory_iterator(fixtures)) {
    const ProgramRun run = replay("fuzz-found", entry.path());
    // As the tests above show, 0 is a match, 1 a divergence and 2 an unreadable recording. Which
    // of them a fixture gives does not matter here, only that the program ends by itself.
    EXPECT_TRUE(run.status >= 0 && run.status <= 2) << entry.path() << ": " << run.err;
  }
}

}  // namespace
