// The bot plays levels of the real "GamePlay" scene, headless, from the countdown to the
// outcome, set up the way the program sets up a run.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/Application.h"
#include "app/GameServices.h"
#include "bot/AutoplayBot.h"
#include "common/PreferenceKeys.h"
#include "gameplay/gameManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

using game::AutoplayBot;
using game::AutoplayResult;

class AutoplayScenario : public ::testing::Test {
 protected:
  AutoplayScenario() {
    blz::Log::setEcho(false);
    blz::Log::clear();
    engine = std::make_unique<blz::Engine>();
    services = std::make_unique<blz::GameServices>(*engine, blz::GameServices::Settings{});
  }
  ~AutoplayScenario() override {
    engine.reset();  // before the services its objects may still use
    services.reset();
  }

  // Plays the stored level number `level` (1 to 10) until the bot has an outcome; `eachFrame`
  // runs after every frame.
  template <class EachFrame>
  AutoplayResult play(int level, EachFrame eachFrame) {
    blz::Application::storeLevelChoice(services->prefs(), level);
    services->prefs().writeInt(game::keys::kConsentSet, 0);  // the ads question answered
    AutoplayBot& bot = AutoplayBot::install(*engine, botSettings);
    try {
      engine->loadSceneNow("GamePlay");
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the GamePlay scene does not load: " << e.what();
      bot.stop("no scene");
      return bot.result();
    }
    while (!bot.finished()) {
      engine->runFrame();
      eachFrame(bot);
    }
    return bot.result();
  }
  AutoplayResult play(int level) {
    return play(level, [](const AutoplayBot&) {});
  }

  // The "autoplay: ..." lines the bot logged, in order.
  static std::vector<std::string> botLines() {
    std::vector<std::string> out;
    for (const std::string& text : blz::Log::texts())
      if (text.rfind("autoplay: ", 0) == 0) out.push_back(text.substr(10));
    return out;
  }
  static int count(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }

  std::unique_ptr<blz::Engine> engine;
  std::unique_ptr<blz::GameServices> services;
  AutoplayBot::Settings botSettings{.quitWhenDone = false};
};

class AutoplayLevelsTest : public AutoplayScenario, public ::testing::WithParamInterface<int> {};

// Level indices 0, 2 and 8 (stored level numbers 1, 3 and 9): a first level, a ladder level
// and a level of three tasks.
TEST_P(AutoplayLevelsTest, BotCompletesTheLevelWithinItsClock) {
  const int level = GetParam();
  const int cashBefore = services->prefs().readInt(game::keys::kCash);
  const AutoplayResult r = play(level);
  const auto lines = botLines();
  std::string log;
  for (const auto& l : lines) log += "\n  " + l;
  ASSERT_TRUE(r.completed) << r.line() << log;
  EXPECT_EQ(r.level, level);
  if (r.timed) {
    EXPECT_GT(r.secondsLeft, 0) << r.line();
  }
  EXPECT_GE(r.cashAfter, cashBefore + 100) << "completion pays at least 100";
  EXPECT_EQ(r.cashAfter, services->prefs().readInt(game::keys::kCash));

  // It went through the level's steps through the level's own buttons.
  EXPECT_EQ(count(lines, "tapped answer"), 1) << log;
  const int tasks = level == 9 ? 3 : 1;
  EXPECT_EQ(count(lines, "tapped acknowledge"), tasks) << log;
  EXPECT_GE(count(lines, "parking"), tasks) << log;
  EXPECT_GE(count(lines, "spraying"), tasks) << log;
  if (level == 3) {
    EXPECT_GE(count(lines, "tapped ladder raise"), 1) << log;
  }
}

// A fresh install, from the splash: the consent and privacy questions, the menu and level
// selection, the first-run demo the level's scene starts with, then level 1 to its end, every
// full-screen ad closed on the way; the placements are reported in the order they are met.
TEST_F(AutoplayScenario, FromAFreshInstallThroughTheMenuAndTheDemoToTheEndOfLevelOne) {
  AutoplayBot& bot = AutoplayBot::install(*engine, {.quitWhenDone = false, .wholeFlow = true});
  engine->loadSceneNow(engine->buildList().front());
  while (!bot.finished()) engine->runFrame();
  const AutoplayResult& r = bot.result();
  const auto lines = botLines();
  std::string log;
  for (const auto& l : lines) log += "\n  " + l;
  ASSERT_TRUE(r.completed) << r.line() << log;
  EXPECT_EQ(r.level, 1);
  EXPECT_EQ(services->prefs().readInt(game::keys::kDemo), 1);
  for (const char* step :
       {"tapped I_Agree", "tapped PolicyAccept", "tapped levelsToGamePlay", "tapped TapToDrive",
        "swiping the view", "tapped NextBtn", "closed an ad", "tapped answer"})
    EXPECT_GE(count(lines, step), 1) << step << log;

  std::vector<std::string> events;
  for (const auto& event : services->analytics().recorded())
    for (const auto& [key, value] : event.parameters)
      events.push_back(event.name + "/" + key + "/" + value);
  EXPECT_EQ(events, (std::vector<std::string>{
                        "MainMenu/PlayButtonClicked/None",
                        "LevelsSelection/LevelsSelected/Selected Level = 1",
                        "GamePlay/Interstitial/Loading", "GamePlay/Banner/Hide Banner",
                        "GamePlay/GamePlayStartWithLevel/Level = 1", "GamePlay/LevelCompleted/=1",
                        "GamePlay/Interstitial/Level Complete"}));
}

// The clock running out on the way fails the level, and the bot says so.
TEST_F(AutoplayScenario, ReportsATimeOutAsAFailedLevel) {
  bool shortened = false;
  const AutoplayResult r = play(1, [&](const AutoplayBot& bot) {
    if (!shortened && bot.phase() == game::BotPhase::Driving) {
      game::gameManager::instance->gameTime = 2;
      shortened = true;
    }
  });
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(r.why, "time over");
  EXPECT_EQ(r.exitStatus(), 1);
  EXPECT_EQ(r.cashAfter, r.cashBefore);
  EXPECT_EQ(r.line().rfind("level 1 failed (time over): 0.0 s left", 0), 0u) << r.line();
}

// Standing still, for the failure card's screenshots: the call and the briefing answered, then
// the truck left where it stands until the clock runs out.
TEST_F(AutoplayScenario, StandingStillLetsTheClockRunOut) {
  botSettings.standStill = true;
  std::optional<glm::vec3> start;
  float furthest = 0;
  const AutoplayResult r = play(1, [&](const AutoplayBot& bot) {
    if (bot.phase() != game::BotPhase::Driving) return;
    const glm::vec3 at = game::gameManager::instance->Player->position();
    if (!start) {
      start = at;
      game::gameManager::instance->gameTime = 3;
    }
    furthest = std::max(furthest, glm::distance(at, *start));
  });
  EXPECT_EQ(r.why, "time over");
  EXPECT_EQ(count(botLines(), "tapped acknowledge"), 1);
  EXPECT_LT(furthest, 0.5f);
}

// Its way to the garage, for the garage's screenshots with the banner up: the questions
// answered, the garage opened, and there it stays.
TEST_F(AutoplayScenario, FromAFreshInstallToTheGarage) {
  AutoplayBot::install(*engine, {.quitWhenDone = false, .wholeFlow = true, .toGarage = true});
  engine->loadSceneNow(engine->buildList().front());
  auto garageShown = [&] {
    const blz::SceneObject* garage = engine->find("MenuCanvas");
    garage = garage ? garage->findChild("GaragePanel") : nullptr;
    return garage && garage->activeInScene();
  };
  for (int frame = 0; frame < 60 * 60 && !garageShown(); ++frame) engine->runFrame();
  const auto lines = botLines();
  std::string log;
  for (const auto& l : lines) log += "\n  " + l;
  ASSERT_TRUE(garageShown()) << log;
  engine->runFor(10);
  EXPECT_TRUE(garageShown());
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
  EXPECT_EQ(count(lines, "tapped I_Agree"), 1);
  EXPECT_EQ(count(lines, "tapped PolicyAccept"), 1);
  EXPECT_EQ(count(lines, "tapped Switch"), 1);
}

// Boxed in on the way (walls dropped round it), the truck backs off, gives up on the road and,
// still getting nowhere, is put back at the reset point with the reset button; from there it
// finds another way and the level still ends in time.
// The failure panel's interstitial, the outcome routine's last step, holds the game until
// closed; the bot closes it once its countdown is over, as a player does, and only then ends.
TEST_F(AutoplayScenario, ClosesTheInterstitialItMeets) {
  bool shortened = false;
  bool adSeen = false;
  auto& ads = engine->service<blz::AdNetwork>();
  play(1, [&](const AutoplayBot& bot) {
    adSeen = adSeen || ads.fullScreenShowing();
    if (!shortened && bot.phase() == game::BotPhase::Driving) {
      game::gameManager::instance->gameTime = 2;
      shortened = true;
    }
  });
  EXPECT_TRUE(adSeen) << "the failure's interstitial";
  EXPECT_FALSE(ads.fullScreenShowing());
  EXPECT_TRUE(blz::Log::contains("autoplay: closed an ad"));
  EXPECT_EQ(engine->time().scale(), 1);
}

TEST_F(AutoplayScenario, RecoversWithTheResetButtonWhenBoxedIn) {
  bool boxed = false;
  const AutoplayResult r = play(1, [&](const AutoplayBot& bot) {
    if (boxed || bot.phase() != game::BotPhase::Driving) return;
    // Away from the reset point, which is the controller's own place.
    const blz::SceneObject& truck = *game::gameManager::instance->Player;
    const glm::vec3 at = truck.position();
    if (glm::distance(at, game::gameManager::instance->object().position()) < 20) return;
    boxed = true;
    // A pen 12 m square, whichever way the truck faces.
    for (auto [offset, size] : {std::pair{glm::vec3(0, 1.5f, -6.5f), glm::vec3(14, 3, 1)},
                                {glm::vec3(0, 1.5f, 6.5f), glm::vec3(14, 3, 1)},
                                {glm::vec3(-6.5f, 1.5f, 0), glm::vec3(1, 3, 14)},
                                {glm::vec3(6.5f, 1.5f, 0), glm::vec3(1, 3, 14)}}) {
      blz::SceneObject& wall = engine->createObject("Wall");
      wall.setPosition(at + offset);
      wall.addComponent<blz::BoxCollider>().size = size;
    }
  });
  const auto lines = botLines();
  std::string log;
  for (const auto& l : lines) log += "\n  " + l;
  EXPECT_EQ(count(lines, "stuck: tapped reset"), 1) << log;
  EXPECT_TRUE(r.completed) << r.line() << log;
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayLevelsTest, ::testing::Values(1, 3, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
