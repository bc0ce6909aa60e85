// The program with --soak when the level scene stops loading part-way: the round fails, the
// soak says so and ends with status 1, rather than counting the old level's end as this one's
// from the menu the game went back to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Damages the level scene of a copy of the content once the first level has been built from
// it, so every later load of that scene is refused.
class DamageLevelSceneAfterFirstLoad : public blz::EngineSystem {
 public:
  explicit DamageLevelSceneAfterFirstLoad(fs::path sceneFile) : sceneFile_(std::move(sceneFile)) {}

  void sceneBuilt(blz::Engine& engine) override {
    if (damaged_ || engine.activeSceneName() != "GamePlay") return;
    std::ofstream(sceneFile_, std::ios::trunc) << R"({"objects": [{"name": 3}]})";
    damaged_ = true;
  }

 private:
  fs::path sceneFile_;
  bool damaged_ = false;
};

bool logHasLineStarting(const std::string& start) {
  for (const std::string& text : blz::Log::texts())
    if (text.rfind(start, 0) == 0) return true;
  return false;
}

TEST(SoakProgramTest, ALevelSceneThatStopsLoadingFailsTheRoundAndEndsTheSoak) {
  const blz::test::ScratchFolder scratch("soak-lost-scene");
  const fs::path content = scratch / "content";
  fs::copy(fs::path(BLZ_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  // A bound for the test only: a soak stuck on the menu it went back to would never end.
  constexpr int kFrameLimit = 60 * 60 * 15;
  blz::Options options =
      blz::Options::parse({"--headless", "--fast", "--soak", "3", "--seed", "9", "--frames",
                           std::to_string(kFrameLimit), "--content-dir", content.string(),
                           "--data-dir", (scratch / "data").string()});
  blz::Application application(std::move(options));
  application.engine().addSystem(
      std::make_unique<DamageLevelSceneAfterFirstLoad>(content / "scenes" / "GamePlay.json"));

  testing::internal::CaptureStdout();
  const int status = application.run();
  const std::string summary = testing::internal::GetCapturedStdout();

  EXPECT_EQ(status, 1);
  EXPECT_TRUE(logHasLineStarting("soak: 1/3 level 1 completed")) << "the first level is played";
  EXPECT_TRUE(
      blz::Log::contains("soak: 2/3 level 2 failed: its scene did not load; the soak stops"));
  EXPECT_FALSE(logHasLineStarting("soak: 2/3 level 2 completed"));
  EXPECT_EQ(summary.rfind("soak: 2 levels, 1 failed, ", 0), 0u) << summary;
  EXPECT_LT(application.engine().time().frameCount(), static_cast<std::uint64_t>(kFrameLimit))
      << "the soak ended by itself";
}

}  // namespace
