// The program when the level scene cannot be loaded as a new player heads into level 1: the
// notice says so for two seconds and the game goes back to the main menu by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Notes each scene built, with the game clock, and ends the run once the menu is back after
// the notice.
class SceneDiary : public blz::EngineSystem {
 public:
  void sceneBuilt(blz::Engine& engine) override {
    const bool noticeShown = !scenes.empty() && scenes.back().first == "LoadFailed";
    scenes.emplace_back(engine.activeSceneName(), engine.time().gameClock());
    if (noticeShown) engine.requestQuit();
  }

  std::vector<std::pair<std::string, double>> scenes;
};

TEST(LoadFailedProgramTest, ALevelSceneThatCannotLoadShowsTheNoticeThenTheMenu) {
  const blz::test::ScratchFolder scratch("load-failed");
  const fs::path content = scratch / "content";
  fs::copy(fs::path(BLZ_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  std::ofstream(content / "scenes" / "GamePlay.json", std::ios::trunc)
      << R"({"objects": [{"name": 3}]})";
  blz::Application application(blz::Options::parse(
      {"--headless", "--fast", "--autoplay", "--seed", "5", "--frames", "7200", "--content-dir",
       content.string(), "--data-dir", (scratch / "data").string()}));
  const SceneDiary& seen = application.engine().addSystem(std::make_unique<SceneDiary>());
  application.run();

  ASSERT_GE(seen.scenes.size(), 3u);
  const auto& notice = seen.scenes[seen.scenes.size() - 2];
  const auto& menu = seen.scenes.back();
  EXPECT_EQ(seen.scenes[seen.scenes.size() - 3].first, "MainMenu") << "played from the menu";
  EXPECT_EQ(notice.first, "LoadFailed");
  EXPECT_EQ(menu.first, "MainMenu");
  EXPECT_NEAR(menu.second - notice.second, 2.0, 0.1) << "the notice stays up for two seconds";
}

}  // namespace
