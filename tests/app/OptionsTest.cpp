/*
 * Checks the command line at two levels. The first test calls Options::parse in this process and
 * looks at the values it returns or the exception it throws. The others start the built program as
 * a child process and judge it from outside, by its exit status and by what it wrote to its error
 * output. Where a run is meant to fail, both are checked, since status 2 alone would not tell one
 * cause from another. Files that a test damages or writes go into scratch folders, so the real
 * content stays untouched.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Options.h"
#include "platform/prefs/DataFolderLock.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

TEST(OptionsTest, ParsesFlagsAndRejectsBadOnes) {
  // One long line with many flags at once shows that each flag takes just its own value and leaves
  // the next flag alone.
  auto o = blz::Options::parse({"--headless", "--scene", "GamePlay", "--frames", "12", "--level",
                                "3", "--fast", "--screenshot", "shot.png", "--at", "2.5", "--seed",
                                "7", "--data-dir", "/tmp/x"});
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.fast);
  EXPECT_EQ(*o.scene, "GamePlay");
  EXPECT_EQ(*o.frames, 12);
  EXPECT_EQ(*o.level, 3);
  EXPECT_EQ(o.screenshot->string(), "shot.png");
  EXPECT_DOUBLE_EQ(o.screenshotAt, 2.5);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir->string(), "/tmp/x");
  EXPECT_FALSE(o.simulatePhone);

  // The second set has the flags the first one lacks, so `simulatePhone` and `debugView` are seen
  // both off and on.
  const auto phone = blz::Options::parse({"--window", "1560x720", "--safe-area", "--debug-view"});
  EXPECT_EQ(phone.windowSize, std::make_pair(1560, 720));
  EXPECT_TRUE(phone.simulatePhone);
  EXPECT_TRUE(phone.debugView);
  EXPECT_FALSE(o.debugView);

  // Each list must be refused as a whole. Some hold a bad value, such as level 0 or 11 on either
  // side of the range 1 to 10, or "nan", which slips through a range check made only of "too
  // small" and "too large" comparisons. Others hold a good flag without its partner: --novice,
  // --decline and --garage need --autoplay, the last two do not go with --level, and --stand-still
  // needs both --autoplay and --level.
  for (auto bad : std::vector<std::vector<std::string>>{{"--frames"},
                                                        {"--frames", "ten"},
                                                        {"--loud"},
                                                        {"--at", "1x"},
                                                        {"--level", "0"},
                                                        {"--level", "11"},
                                                        {"--level", "99"},
                                                        {"--data-dir", ""},
                                                        {"--content-dir", ""},
                                                        {"--scene", ""},
                                                        {"--window", "1560"},
                                                        {"--window", "1560x"},
                                                        {"--window", "100x100"},
                                                        {"--scene-scale", "0.1"},
                                                        {"--scene-scale", "1.5"},
                                                        {"--scene-scale", "nan"},
                                                        {"--novice"},
                                                        {"--decline"},
                                                        {"--autoplay", "--level", "2", "--decline"},
                                                        {"--garage"},
                                                        {"--autoplay", "--level", "2", "--garage"},
                                                        {"--autoplay", "--stand-still"},
                                                        {"--level", "2", "--stand-still"},
                                                        {"--quality", "ultra"},
                                                        {"--quality"}})
    EXPECT_THROW(blz::Options::parse(bad), std::invalid_argument)
        << bad.front() << " " << bad.back();
  // The accepted neighbours of the refused lists above: the highest level, and each bot flag with
  // the partners it needs.
  EXPECT_EQ(*blz::Options::parse({"--level", "10"}).level, 10);
  EXPECT_TRUE(blz::Options::parse({"--autoplay", "--novice"}).novice);
  EXPECT_TRUE(blz::Options::parse({"--autoplay", "--decline"}).decline);
  EXPECT_TRUE(blz::Options::parse({"--autoplay", "--garage"}).garage);
  EXPECT_TRUE(blz::Options::parse({"--autoplay", "--level", "2", "--stand-still"}).standStill);

  // A missing value is said as such, not taken from the next flag.
  for (const std::string flag :
       {"--scene", "--data-dir", "--record", "--frames", "--seed", "--at"}) {
    // The message is compared, not just the exception type: "--frames --data-dir" would also throw
    // invalid_argument if the parser took the flag as a number and failed on it.
    try {
      blz::Options::parse({flag, "--data-dir", "X"});
      ADD_FAILURE() << flag << " took the next flag as its value";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), flag + " needs a value");
    }
  }
  // Only a leading double dash marks a flag, so a scene whose name starts that way can still be
  // given with "./" in front, and "-1" below is an ordinary value.
  EXPECT_EQ(*blz::Options::parse({"--scene", "./--odd"}).scene, "./--odd");
  EXPECT_DOUBLE_EQ(blz::Options::parse({"--at", "-1"}).screenshotAt, -1);
  EXPECT_FLOAT_EQ(*blz::Options::parse({"--scene-scale", "0.25"}).sceneScale, 0.25f);
  EXPECT_EQ(*blz::Options::parse({"--quality", "medium"}).quality, blz::RenderQuality::Medium);
}

// A copy of the game's content in which `scene` is damaged.
std::string contentWithDamaged(const std::string& label, const std::string& file,
                               const std::string& text) {
  // The label keeps the copies of different cases apart.
  const std::string content =
      (blz::test::ScratchFolder::forProgram() / ("content-" + label)).string();
  // A copy left by an earlier run has to go first, because the copy below does not overwrite
  // existing files and would throw.
  std::filesystem::remove_all(content);
  std::filesystem::copy(std::string(BLZ_SOURCE_DIR) + "/content", content,
                        std::filesystem::copy_options::recursive);
  // Replaces the whole file. The stream is a temporary, closed at the end of this statement, so
  // the text is on disk before the program starts. It creates no folders, so `file` must lie in
  // one the content already has.
  std::ofstream(content + "/" + file) << text;
  return content;
}

// Damaged content ends the program with status 2 and one message naming what is wrong, whether
// the damage is met at start-up or by a scene the game cannot go on without during the run.
TEST(ProgramTest, DamagedContentEndsWithStatusTwoAndAMessage) {
  // `file` is relative to the content folder, and `message` is only a part of the expected error
  // output, so paths and positions around it may vary.
  struct Case {
    const char* label;
    const char* file;
    const char* text;
    const char* arguments;
    const char* message;
  };
  // The menu case needs --no-splash-wait and 600 frames so that the run gets past the start and
  // meets the damage on its way to the menu; the others fail within a few frames.
  const Case cases[] = {
      {"build-list", "scenes/build.json", R"({"Splash": 1})", "--frames 5",
       "build.json: the build list must be a list"},
      {"menu-at-run-time", "scenes/MainMenu.json", R"({"objects": [{"name": 3}]})",
       "--no-splash-wait --frames 600", "the game cannot go on without the scene \"MainMenu\""},
      // A template only copied during play (a doused fire's steam) is checked with the level.
      {"steam", "templates/Steam.json", R"({"name": "Steam", "components": [{"type": "Hydrant"}]})",
       "--level 1 --frames 5",
       "templates/Steam.json: Steam: unknown component type \"Hydrant\" (the template \"Steam\" "
       "named at "},
      {"build-list-escapes", "scenes/build.json", R"(["../templates/Steam", "MainMenu"])",
       "--frames 5", "build.json: [0]: expected a scene name, got \"../templates/Steam\""},
      {"build-list-device", "scenes/build.json", R"(["/dev/zero"])", "--frames 5",
       "build.json: [0]: expected a scene name, got \"/dev/zero\""},
  };
  for (const Case& c : cases) {
    const std::string content = contentWithDamaged(c.label, c.file, c.text);
    const ProgramRun run = runProgram(c.label, "--content-dir " + content + " " + c.arguments);
    // Expectations rather than assertions, so one failing case still lets the rest run and its
    // copy be removed.
    EXPECT_EQ(run.status, 2) << c.label << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.label << ": " << run.err;
    std::filesystem::remove_all(content);
  }
}

// What a run reads or writes outside the content folder, where the player names it: a scene
// that is no regular file is refused at once; an output that cannot be written is said, with
// status 2.
TEST(ProgramTest, UnreadableScenesAndUnwritableOutputsEndWithStatusTwoAndAMessage) {
  // On Linux /dev/full opens normally and fails each write with "No space left on device", so
  // these cases test the writing and not the opening. /dev/zero never ends, so a program that
  // tried to read it whole would not come back.
  const std::pair<const char*, const char*> cases[] = {
      {"--scene /dev/zero --frames 5", "/dev/zero: not a regular file"},
      {"--frames 5 --record /dev/full",
       "the input recording /dev/full cannot be written: No space left on device"},
      {"--frames 5 --frame-stats /dev/full",
       "could not write the frame times to /dev/full: No space left on device"},
      {"--scene --data-dir X", "--scene needs a value"},
  };
  for (const auto& [arguments, message] : cases) {
    const ProgramRun run = runProgram("unwritable", arguments);
    EXPECT_EQ(run.status, 2) << arguments << ": " << run.err;
    EXPECT_NE(run.err.find(message), std::string::npos) << arguments << ": " << run.err;
  }
}

// This test process plays the first copy by holding the lock itself. `firstCopy` has to stay alive
// until the child has ended, and the lock must really be held, or the refusal would prove nothing.
TEST(ProgramTest, ASecondCopyOnTheSameDataFolderIsRefused) {
  const std::string data = (blz::test::ScratchFolder::forProgram() / "shared-data").string();
  std::filesystem::create_directories(data);
  blz::DataFolderLock firstCopy(data);
  ASSERT_TRUE(firstCopy.held());
  const ProgramRun run = runProgram("second-copy", "--frames 2", data);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("another copy of Blazeline is already running"), std::string::npos)
      << run.err;
}

// A headless run opens no window, sound device or gamepad, so SDL (and the fifty-odd libraries
// it brings) is never loaded: the loader's record of the files it maps names none of them.
TEST(ProgramTest, AHeadlessRunNeverLoadsSdl) {
  // Emptied first, so that records of an earlier run are not read as this one's.
  const auto folder = programFolder("headless-libraries");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Only the start of a file name: glibc's loader adds a dot and the process number, so each
  // process started below writes its own file.
  const std::string record = (folder / "loader").string();
  ::setenv("LD_DEBUG", "files", 1);
  ::setenv("LD_DEBUG_OUTPUT", record.c_str(), 1);
  // The variables are set just around this call. The child inherits them, while this process's
  // loader read its own settings at start-up. They are cleared before the first assertion, so a
  // failure cannot leave them set for later tests.
  const ProgramRun run = runProgram("headless-start", "--frames 2");
  ::unsetenv("LD_DEBUG");
  ::unsetenv("LD_DEBUG_OUTPUT");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string mapped;
  // All the files are joined, since the program's process number is not known here.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    mapped.append(std::istreambuf_iterator<char>(in), {});
  }
  // Proves that the record was really written: without a library known to be there, an empty
  // record would pass the SDL check below.
  EXPECT_NE(mapped.find("libsqlite3"), std::string::npos) << "the record holds the program's";
  EXPECT_EQ(mapped.find("libSDL2"), std::string::npos);
}

// The program itself: a scene that cannot be loaded ends it with status 2 and the message.
TEST(ProgramTest, BrokenStartSceneExitsWithStatusTwo) {
  const blz::test::ScratchFolder scratch("broken-start");
  const std::string dir = scratch.path().string() + "/";
  const std::string scene = dir + "broken-start.json";
  std::ofstream(scene)
      << R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})";
  // Runs through the shell, with error output sent to a file, and with a data folder of its own.
  const std::string command = std::string(BLZ_BINARY_DIR) + "/blazeline --headless --data-dir " +
                              dir + "blz-data --scene " + scene + " --frames 2 2>" + dir +
                              "stderr.txt";
  const int status = std::system(command.c_str());
  // std::system returns a wait status and not the exit code: on Linux an exit with 2 comes back as
  // 512. WEXITSTATUS has a meaning only if the process ended by itself, so that is asserted first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream err(dir + "stderr.txt");
  std::string text((std::istreambuf_iterator<char>(err)), {});
  // The message must lead to the spot: the file, then the object "A", then the type that is not
  // registered.
  EXPECT_NE(text.find("broken-start.json: A: unknown component type \"NoSuchThing\""),
            std::string::npos)
      << text;
}

}  // namespace
