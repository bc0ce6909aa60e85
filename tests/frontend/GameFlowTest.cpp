#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameServices.h"
#include "common/PreferenceKeys.h"
#include "frontend/MainMenuController.h"
#include "gameplay/gameManager.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/audio/Listener.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "support/SceneQuery.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;
using game::gameManager;
using game::MainMenuController;

namespace {

// The whole game as the program sets it up (GameServices, saved preferences in a data folder of
// the test's own), from the splash into level 1 and back, played through the menu's buttons.
// The level itself is not driven here: it is completed through its controller.
class GameFlowTest : public ::testing::Test {
 protected:
  // The engine goes first: its objects' destroy hooks may still use the services.
  struct Run {
    // The engine is built first because the services are given a reference to it, and members are
    // initialised in the order they are declared.
    explicit Run(const fs::path& dataDir)
        : engine(std::make_unique<blz::Engine>()),
          services(*engine, {.headless = true, .dataDir = dataDir, .adsMode = "nofill"}) {}
    // Left to themselves, members are destroyed in reverse order, which would take the services
    // away before the engine. The explicit reset turns that round.
    ~Run() { engine.reset(); }
    std::unique_ptr<blz::Engine> engine;
    blz::GameServices services;
  };

  void SetUp() override {
    blz::Log::setEcho(false);
    if (!fs::exists(fs::path(BLZ_SOURCE_DIR) / "content/scenes/GamePlay.json"))
      GTEST_SKIP() << "there is no GamePlay scene yet";
    blz::GameServices::registerAllTypes();
    if (!blz::TypeRegistry::global().find("MainMenuController") ||
        !blz::TypeRegistry::global().find("gameManager"))
      GTEST_SKIP() << "the program does not register the game's types yet";
    start();
  }
  void TearDown() override { run.reset(); }
  void start() {
    run = std::make_unique<Run>(dataDir);
    // The first-run demo counts as seen: the bot's whole flow plays it (tests/bot).
    run->services.prefs().writeInt(game::keys::kDemo, 1);
    blz::Log::clear();
    run->engine->loadSceneNow(run->engine->buildList().front());
  }
  void restart() {
    run.reset();
    start();
  }

  // Runs frames until `scene` has been loaded; the frame after is its controllers' first.
  void waitFor(const std::string& scene, double seconds) {
    // The limit is counted in game time, so a slow machine does not shorten the wait. The loop
    // stops at the first frame in which the scene is active, which lets a test look at it before
    // its controllers have run.
    const double until = run->engine->time().gameClock() + seconds;
    while (run->engine->activeSceneName() != scene && run->engine->time().gameClock() < until)
      run->engine->runFrame();
    ASSERT_EQ(run->engine->activeSceneName(), scene);
  }
  // An object by its path from a scene root, active or not.
  // Runs frames until the game scene has been loaded again: a new controller stands registered.
  void waitForReload(const gameManager* before, double seconds) {
    // The scene has the same name before and after a reload, so the change of controller is what
    // is watched. The old pointer is only compared, never followed, as its object may be gone by
    // then.
    const double until = run->engine->time().gameClock() + seconds;
    while (gameManager::instance.get().get() == before && run->engine->time().gameClock() < until)
      run->engine->runFrame();
    ASSERT_NE(gameManager::instance.get().get(), before);
  }
  blz::SceneObject& object(const std::string& path) {
    return support::SceneQuery::object(*run->engine, path);
  }
  void click(const std::string& path) {
    ASSERT_TRUE(run->engine->service<blz::UiSystem>().click(object(path))) << path;
    run->engine->runFrame();
  }
  bool active(const std::string& path) { return object(path).activeInScene(); }
  blz::PreferenceStore& prefs() { return run->services.prefs(); }
  // Looked up on each call, so no reference is carried across a scene load or a restart.
  blz::SoundSource& music() { return *object("BackgroundMusic").component<blz::SoundSource>(); }
  // Flattens the recorded events to one "name/key/value" string for each parameter, in order. An
  // event with two parameters gives two entries, and one without parameters gives none.
  std::vector<std::string> events() {
    std::vector<std::string> out;
    for (const auto& event : run->services.analytics().recorded())
      for (const auto& [key, value] : event.parameters)
        out.push_back(event.name + "/" + key + "/" + value);
    return out;
  }

  const blz::test::ScratchFolder scratch{"flow"};
  const fs::path dataDir = scratch / "data";
  std::unique_ptr<Run> run;
};

// A new player who declines the privacy policy has no game event written from then on, until
// they accept it from the menu's privacy button; no ad is asked for before the personalised-ads
// question has its answer, a no included.
TEST_F(GameFlowTest, DecliningThePolicyWritesNoEventsAndAdsWaitForTheAdsAnswer) {
  waitFor("MainMenu", 3.2);
  run->engine->runFrame();
  const fs::path log = dataDir / blz::AnalyticsService::kFileName;
  auto& ads = run->engine->service<blz::AdNetwork>();
  const auto linesWritten = [&] {
    std::ifstream in(log);
    return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
  };

  click("MenuCanvas/PrivacyPanel/Card/Decline");
  EXPECT_EQ(prefs().readInt(game::keys::kPrivacy), 0);
  EXPECT_EQ(ads.initialiseCalls(), 0);
  EXPECT_TRUE(ads.loads().empty()) << "no ad before the ads question is answered";
  EXPECT_FALSE(ads.overlay().bannerShown());
  click("MenuCanvas/ConsentPanel/Card/Decline");
  run->engine->runFor(3);
  EXPECT_EQ(ads.initialiseCalls(), 1) << "the answer starts the ads";
  click("MenuCanvas/MainScreen/Play");
  click("MenuCanvas/LevelScreen/Back");
  EXPECT_FALSE(events().empty()) << "the game still reports them";
  EXPECT_EQ(linesWritten(), 0) << "none is written";

  restart();  // declined, it is asked again at the next start
  waitFor("MainMenu", 3.2);
  run->engine->runFrame();
  ASSERT_TRUE(active("MenuCanvas/PrivacyPanel"));
  click("MenuCanvas/PrivacyPanel/Card/Decline");
  click("MenuCanvas/MainScreen/Play");
  click("MenuCanvas/LevelScreen/Back");
  EXPECT_EQ(linesWritten(), 0);
  click("MenuCanvas/MainScreen/Privacy");
  click("MenuCanvas/PrivacyPanel/Card/Accept");
  click("MenuCanvas/MainScreen/Play");
  EXPECT_EQ(linesWritten(), 1) << "from the acceptance on";
}

TEST_F(GameFlowTest, FromTheSplashThroughLevelOneAndBackWithEverySettingKept) {
  EXPECT_EQ(run->engine->activeSceneName(), "Splash");
  waitFor("MainMenu", 3.2);
  EXPECT_EQ(MainMenuController::instance->BgmSFX.get(), &music()) << "before its first frame";
  run->engine->runFrame();
  // On a fresh data folder all five read 1 after the menu's first frame, consent included,
  // although its panel is answered only further down.
  for (std::string_view key : {game::keys::kFirstTime, game::keys::kMusic, game::keys::kSound,
                               game::keys::kVibration, game::keys::kConsent})
    EXPECT_EQ(prefs().readInt(key), 1) << key;
  EXPECT_TRUE(music().isPlaying());

  // One question at a time: the privacy policy first, then personalised ads.
  click("MenuCanvas/PrivacyPanel/Card/Accept");
  click("MenuCanvas/ConsentPanel/Card/Agree");
  click("MenuCanvas/MainScreen/Play");
  // unlockKey counts levels from 0, so (0, 0) is level 1 and (0, 1), checked after the win, is
  // level 2.
  EXPECT_EQ(prefs().readInt(game::keys::unlockKey(0, 0)), 1);
  EXPECT_FALSE(
      object("MenuCanvas/LevelScreen/Levels/Level2").component<blz::Button>()->interactable);
  click("MenuCanvas/LevelScreen/Levels/Level1");
  click("MenuCanvas/LevelScreen/Next");
  std::vector<std::string> expected{"MainMenu/PlayButtonClicked/None",
                                    "LevelsSelection/LevelsSelected/Selected Level = 1"};
  run->engine->runFor(2.1);
  // The loading event is expected only when an AdsManager exists, so the list holds two or three
  // entries.
  if (game::AdsManager::instance.get()) expected.push_back("GamePlay/Interstitial/Loading");
  EXPECT_EQ(events(), expected);
  EXPECT_EQ(prefs().readInt(game::keys::kLevelNumber), 1);

  waitFor("GamePlay", 5.2);
  EXPECT_EQ(gameManager::instance->BgmSFX.get(), &music()) << "before its first frame";
  run->engine->runFrames(2);
  EXPECT_EQ(prefs().readInt(game::keys::kFirstPlay), 1);
  EXPECT_TRUE(music().isPlaying());

  // Level 1 completed by its controller, then on to level 2 and back to the menu.
  gameManager::instance->gameStatus = game::GameStatus::GamePlaying;
  gameManager::instance->OnLevelComplete();
  run->engine->runFor(3);
  EXPECT_EQ(prefs().readInt(game::keys::unlockKey(0, 1)), 1);
  // The stored number counts from 1, while the manager's LevelNumber counts from 0: level 2 is 2
  // here and 1 once it plays.
  EXPECT_EQ(prefs().readInt(game::keys::kLevelNumber), 2);
  // Kept for the garage, which must show exactly this sum after the return to the menu.
  const int cash = prefs().readInt(game::keys::kCash);
  EXPECT_GE(cash, 100);
  // Taken before Next(), since waitForReload() needs the old controller to tell when a new one has
  // replaced it.
  const gameManager* levelOne = gameManager::instance.get().get();
  gameManager::instance->Next();
  waitForReload(levelOne, 7.2);
  run->engine->runFrames(2);
  EXPECT_EQ(gameManager::instance->LevelNumber, 1) << "level 2 plays";
  EXPECT_TRUE(music().isPlaying());
  run->engine->runFor(1);
  gameManager::instance->Pause();
  gameManager::instance->Menu();
  waitFor("MainMenu", 7.2);
  EXPECT_EQ(MainMenuController::instance->BgmSFX.get(), &music());
  run->engine->runFrame();
  EXPECT_TRUE(music().isPlaying()) << "the one track went on through every load";

  click("MenuCanvas/MainScreen/Play");
  // Winning level 1 opens level 2 and no more, so level 3 stays locked.
  EXPECT_TRUE(
      object("MenuCanvas/LevelScreen/Levels/Level2").component<blz::Button>()->interactable);
  EXPECT_FALSE(
      object("MenuCanvas/LevelScreen/Levels/Level3").component<blz::Button>()->interactable);
  click("MenuCanvas/LevelScreen/Back");
  click("MenuCanvas/MainScreen/Garage");
  EXPECT_EQ(object("MenuCanvas/GaragePanel/TopBar/Cash").component<blz::Text>()->text(),
            std::to_string(cash));
  click("MenuCanvas/GaragePanel/Hud/Back");

  click("MenuCanvas/MainScreen/Settings");
  // All three settings were 1 from the first start, so one click on each turns it off.
  for (const char* toggle : {"Music", "Sound", "Vibration"})
    click(std::string("MenuCanvas/SettingsPanel/Card/") + toggle + "/Toggle");
  click("MenuCanvas/SettingsPanel/Card/Ok");
  EXPECT_FALSE(music().isPlaying());

  restart();
  waitFor("MainMenu", 3.2);
  run->engine->runFrame();
  // The settings panel has not been opened in this run. The toggles are read where they stand, so
  // they must have been set from the saved preferences already.
  for (const char* toggle : {"Music", "Sound", "Vibration"})
    EXPECT_FALSE(object(std::string("MenuCanvas/SettingsPanel/Card/") + toggle + "/Toggle")
                     .component<blz::Toggle>()
                     ->isOn())
        << toggle;
  EXPECT_FALSE(music().isPlaying());
  // The volume of the new engine's listener is 0, so the saved setting reaches the sound itself
  // and not just its toggle.
  EXPECT_EQ(run->engine->service<blz::Listener>().volume(), 0);
  EXPECT_FALSE(active("MenuCanvas/ConsentPanel")) << "once per installation";
  EXPECT_FALSE(active("MenuCanvas/PrivacyPanel")) << "accepted";

  run->engine->service<blz::Input>().injectKey(SDL_SCANCODE_ESCAPE, true);
  run->engine->runFrame();
  ASSERT_TRUE(active("MenuCanvas/ExitPanel"));
  click("MenuCanvas/ExitPanel/Card/Yes");
  // Yes only raises the request to quit; the engine stays alive until TearDown ends the run.
  EXPECT_TRUE(run->engine->quitRequested());
}

}  // namespace

namespace {

// The picture quality is stepped on either settings screen, shown on its button, applied at once
// and kept in the engine's preferences for the next run. Headless runs start on Low.
TEST_F(GameFlowTest, TheQualityChosenOnEitherSettingsScreenShowsAppliesAndLasts) {
  const auto quality = [&] { return run->engine->service<blz::RenderSystem>().quality(); };
  const auto caption = [&](const std::string& path) {
    return object(path).component<blz::Text>()->text();
  };
  const std::string menuChoice = "MenuCanvas/SettingsPanel/Card/Quality/Choice";
  waitFor("MainMenu", 3.2);
  run->engine->runFrame();
  click("MenuCanvas/PrivacyPanel/Card/Accept");
  click("MenuCanvas/ConsentPanel/Card/Agree");
  click("MenuCanvas/MainScreen/Settings");
  EXPECT_EQ(quality(), blz::RenderQuality::Low);
  EXPECT_EQ(caption(menuChoice + "/Label"), "LOW");
  click(menuChoice);
  EXPECT_EQ(quality(), blz::RenderQuality::Medium);
  EXPECT_EQ(caption(menuChoice + "/Label"), "MEDIUM");
  EXPECT_EQ(prefs().readInt(blz::RenderQualityNames::kSettingKey), 1);

  restart();
  waitFor("MainMenu", 3.2);
  run->engine->runFrame();
  EXPECT_EQ(quality(), blz::RenderQuality::Medium);
  click("MenuCanvas/MainScreen/Settings");
  EXPECT_EQ(caption(menuChoice + "/Label"), "MEDIUM");

  prefs().writeInt(game::keys::kLevelNumber, 1);
  run->engine->loadSceneNow("GamePlay");
  run->engine->runFrames(2);
  const std::string gameChoice = "ActualGame/Dialogs/Settings/Card/Quality/Choice";
  gameManager::instance->Setting();
  run->engine->runFrame();
  EXPECT_EQ(caption(gameChoice + "/Caption"), "Medium");
  click(gameChoice);
  click(gameChoice);
  EXPECT_EQ(quality(), blz::RenderQuality::Low);
  EXPECT_EQ(caption(gameChoice + "/Caption"), "Low");
  EXPECT_EQ(prefs().readInt(blz::RenderQualityNames::kSettingKey), 0);
}

}  // namespace
