/*
 * Exercises the path from a link string to the program that opens it. The fixture tests replace
 * that program with a recorder, so they see which links get through, in what form, and what is
 * logged for the others. The two desktop tests let the device start real processes, made from
 * small shell scripts, and wait in real time for what those do. Log is shared static state, so
 * tests that count its lines clear it first.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "support/ScratchFolder.h"

namespace blz {
namespace {

namespace fs = std::filesystem;

struct LinkTest : ::testing::Test {
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    // The recorder reports success, so a false result from openLink in these tests comes from the
    // link check and not from the opener.
    device.setLinkOpener([this](const std::string& link) {
      opened.push_back(link);
      return true;
    });
  }
  // Members are initialised in declaration order, and install needs the engine, so engine has to
  // stay above device.
  Engine engine;
  Device& device = Device::install(engine, {.headless = false});
  std::vector<std::string> opened;
};

TEST_F(LinkTest, WebAndStoreLinksOpenAsOneArgument) {
  struct Case {
    const char* link;
    const char* opens;
  };
  for (auto c : {
           Case{"https://example.com/privacy-policy.html",
                "https://example.com/privacy-policy.html"},
           Case{"HTTP://Example.com", "HTTP://Example.com"},
           Case{"market://details?id=com.blazeline.game",
                "https://play.google.com/store/apps/details?id=com.blazeline.game"},
           Case{"market://dev?id=5700313618786177705",
                "https://play.google.com/store/apps/dev?id=5700313618786177705"},
           Case{"market://search?q=fire+truck",
                "https://play.google.com/store/search?q=fire+truck"},
           // Characters a shell would act on stay inside the one link.
           Case{"https://example.com/a;b$(c)&d='e'", "https://example.com/a;b$(c)&d='e'"},
       }) {
    // The comparison below covers the whole vector, so a link left from the previous case would
    // fail this one. Equality also proves that the opener was called exactly once.
    opened.clear();
    EXPECT_TRUE(device.openLink(c.link)) << c.link;
    EXPECT_EQ(opened, std::vector<std::string>{c.opens});
  }
}

TEST_F(LinkTest, EverythingElseIsRefusedWithALogLine) {
  // The groups are: schemes other than web and store, web links with no host or no double slash,
  // characters that may not appear (blank, newline, quote, backtick, bar, non-ASCII), and store
  // links with an unknown page or without a query.
  for (const char* link : {
           "file:///etc/passwd",
           "FILE:/etc/passwd",
           "javascript:alert(1)",
           "ftp://example.com",
           "intent://scan/#Intent;scheme=zxing;end",
           "mailto:someone@example.com",
           "",
           "example.com",
           "https://",
           "http:example.com",
           "https://:80/",
           "https://example.com/`reboot`",
           "https://example.com/|sh",
           "https://example.com/ x",
           "https://example.com/\nrm",
           "https://example.com/\"quoted\"",
           "https://exämple.com",
           "market://details",
           "market://details?",
           "market://install?id=x",
           "market:details?id=x",
       }) {
    Log::clear();
    EXPECT_FALSE(device.openLink(link)) << link;
    // An assertion rather than an expectation, because the next line indexes the first entry.
    ASSERT_EQ(Log::texts().size(), 2u) << link;
    EXPECT_TRUE(Log::texts()[0].starts_with("Link refused: ")) << Log::texts()[0];
    EXPECT_EQ(device.notice(), "That link cannot be opened");
  }
  // Checked once after the loop: nothing clears the list in between, so a single link that reached
  // the opener would show here.
  EXPECT_TRUE(opened.empty());
}

TEST_F(LinkTest, LogLineOfARefusedLinkCannotForgeLines) {
  // The newline is logged as a question mark, so the text after it stays on the refusal's own
  // line.
  device.openLink("file:///x\nLink opened");
  EXPECT_TRUE(Log::contains("Link refused: file:///x?Link opened"));
}

// The real opener: a stand-in xdg-open records the arguments it gets. A shell reading the link
// would run the `touch` inside it; the opener must get the link as its single argument.
TEST(DesktopOpener, GetsTheLinkAsItsOnlyArgumentAndNoShellRunsIt) {
  Log::setEcho(false);
  const blz::test::ScratchFolder scratch("opener");
  const fs::path& dir = scratch.path();
  fs::path record = dir / "arguments.txt";
  fs::path canary = dir / "canary";
  {
    // The inner scope closes the stream before the script is run. Until then its text may still be
    // buffered, and Linux refuses to execute a file that is open for writing.
    std::ofstream script(dir / "xdg-open");
    // The script writes the argument count and the first argument to a temporary file, then
    // renames it. The loop below waits for the final name, so it cannot read a half-written
    // record.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".tmp'\n"
           << "mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The scratch folder goes first so that this xdg-open is found before an installed one. The old
  // path stays behind it because the script itself needs mv.
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  Engine engine;
  Device& device = Device::install(engine, {.headless = false});
  // The link test above refuses blanks, so $IFS takes the place of one: a shell would expand it
  // and create the canary file.
  std::string link = "https://example.com/?a=1;touch$IFS'" + canary.string() + "'";
  EXPECT_TRUE(device.openLink(link));
  // Waits at most 200 x 10 ms = 2 s. If no record appears, both strings below stay empty and the
  // expectations fail instead of hanging.
  for (int i = 0; i < 200 && !fs::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The environment belongs to the whole process, so later tests would otherwise search the
  // scratch folder too.
  setenv("PATH", oldPath.c_str(), 1);

  std::ifstream in(record);
  std::string count, argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, link);
  EXPECT_FALSE(fs::exists(canary));
}

// What the player is told depends on how the opener fares: one that cannot start or ends with
// an error is reported as such, one that ends well or is still running after a while (a browser
// in the foreground) has opened the link.
TEST(DesktopOpener, TheNoticeSaysWhetherTheOpenerOpenedTheLink) {
  Log::setEcho(false);
  const blz::test::ScratchFolder scratch("opener");
  struct Case {
    const char* name;
    const char* script;  // nullptr: no such program
    // Doubles as the expected result of openLink and decides whether one notice or two are due.
    bool started;
    std::string notice;
  };
  // In "killed", $$ is the script's own process id, so it ends by a signal and has no exit status.
  // "lingering" sleeps for a real second while the engine's clock is run past the patience limit.
  const std::vector<Case> cases = {
      {"missing", nullptr, false, "is not installed"},
      {"failing", "exit 4", true, "ended with status 4"},
      {"killed", "kill -9 $$", true, "was stopped by signal 9"},
      {"opening", "exit 0", true, "Opened in your browser"},
      {"lingering", "sleep 1", true, "Opened in your browser"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path program = scratch / c.name;
    if (c.script) {
      // The stream is a temporary that closes at the end of this statement, before the file is
      // made executable and started.
      std::ofstream(program) << "#!/bin/sh\n" << c.script << "\n";
      fs::permissions(program, fs::perms::owner_all);
    }
    Engine engine;
    Device& device = Device::install(engine, {.headless = false, .linkOpener = program.string()});
    std::vector<std::string> notices;
    device.setNoticeHandler([&](const std::string& text) { notices.push_back(text); });
    EXPECT_EQ(device.openLink("https://example.com/"), c.started);
    if (c.started) {
      EXPECT_EQ(notices.front(), "Opening in your browser\xE2\x80\xA6");
      // The opener runs in real time while the engine's clock moves on without waiting for it.
      if (std::string(c.name) == "lingering") engine.runFor(DesktopOpener::kPatienceSeconds + 0.1);
      // Sleeping gives the process real time to end, and the frame lets the device notice it. The
      // limit is 500 x 10 ms = 5 s.
      for (int i = 0; i < 500 && notices.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine.runFrame();
      }
    }
    // A success notice is the whole text, while a failure holds only the tail: "failing" becomes
    // "Could not open the link: <program> ended with status 4".
    const std::string expected =
        c.notice.starts_with("Opened")
            ? c.notice
            : "Could not open the link: " + program.string() + " " + c.notice;
    EXPECT_EQ(notices.back(), expected);
    EXPECT_EQ(notices.size(), c.started ? 2u : 1u);
  }
}

}  // namespace
}  // namespace blz
