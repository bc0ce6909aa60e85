#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/Options.h"

namespace {

TEST(OptionsTest, ParsesFlagsAndRejectsBadOnes) {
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

  for (auto bad : std::vector<std::vector<std::string>>{
           {"--frames"}, {"--frames", "ten"}, {"--loud"}, {"--at", "1x"}})
    EXPECT_THROW(blz::Options::parse(bad), std::invalid_argument) << bad.front();
}

// The program itself: a scene that cannot be loaded ends it with status 2 and the message.
TEST(ProgramTest, BrokenStartSceneExitsWithStatusTwo) {
  const std::string dir = ::testing::TempDir();
  const std::string scene = dir + "broken-start.json";
  std::ofstream(scene)
      << R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})";
  const std::string command = std::string(BLZ_BINARY_DIR) + "/blazeline --headless --data-dir " +
                              dir + "blz-data --scene " + scene + " --frames 2 2>" + dir +
                              "stderr.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream err(dir + "stderr.txt");
  std::string text((std::istreambuf_iterator<char>(err)), {});
  EXPECT_NE(text.find("broken-start.json: A: unknown component type \"NoSuchThing\""),
            std::string::npos)
      << text;
}

}  // namespace
