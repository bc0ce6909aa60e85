/*
 * Exercises the main menu from the splash on: first start, privacy and consent, settings, music
 * hand-over, back key, level loading and store links. Each test calls launch(), which builds a
 * harness over the fixture's preference store, and then drives the menu through its methods,
 * toggles or the back key. Results are read from object flags, stored keys, reported events,
 * opened links and the log. The store outlives the harness, so restart() models a new program run,
 * while reloadMenu() revisits the menu within the same run. No test may end with logged errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontendHarness.h"
#include "common/PreferenceKeys.h"
#include "frontend/Experience.h"
#include "frontend/MainMenuController.h"
#include "gameplay/gameManager.h"
#include "monetisation/AdsManager.h"
#include "platform/audio/Listener.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Toggle.h"

using game::MainMenuController;

namespace {

class MainMenuTest : public ::testing::Test {
 protected:
  // A run that starts at the splash, as the program does, and stands in the menu.
  void launch() {
    run = std::make_unique<FrontendHarness>(prefs);
    run->engine.loadSceneNow("Splash");
    // The splash has given way to the menu by 3.1 seconds. A failed ASSERT below returns from
    // launch() only; the calling test carries on.
    run->engine.runFor(3.1);
    ASSERT_EQ(run->engine.activeSceneName(), "MainMenu");
  }
  // The program ends and starts again on the same saved preferences.
  void restart() {
    // The old harness has to be gone before launch() makes the next one: assignment alone would
    // build the new harness while the old one still lived.
    run.reset();
    launch();
  }
  void reloadMenu() {
    run->engine.loadScene("MainMenu");
    // Two frames let the requested load happen and the new menu start before a test looks at it.
    run->engine.runFrames(2);
  }

  void TearDown() override { EXPECT_EQ(FrontendHarness::errors(), std::vector<std::string>{}); }

  MainMenuController& menu() { return *MainMenuController::instance.get(); }
  blz::Toggle& toggle(const char* name) {
    return run->component<blz::Toggle>(std::string("Settings/") + name);
  }
  blz::SoundSource& persistentMusic() { return run->component<blz::SoundSource>("Music"); }
  float listenerVolume() { return run->engine.service<blz::Listener>().volume(); }

  // Held here and handed to each harness, so that what one run wrote is there for the next.
  std::shared_ptr<blz::PreferenceStore> prefs = std::make_shared<blz::PreferenceStore>();
  std::unique_ptr<FrontendHarness> run;
};

TEST_F(MainMenuTest, TheFirstStartTurnsEverythingOnAndShowsPrivacyAndConsent) {
  launch();
  for (std::string_view key : {game::keys::kFirstTime, game::keys::kMusic, game::keys::kSound,
                               game::keys::kVibration, game::keys::kConsent})
    EXPECT_EQ(prefs->readInt(key), 1) << key;
  // Privacy reads 0 until the player accepts, whereas consent already reads 1 above, because
  // showing its panel is enough to record it.
  EXPECT_EQ(prefs->readInt(game::keys::kPrivacy), 0);
  for (const char* name : {"Music", "Sound", "Vibration"}) EXPECT_TRUE(toggle(name).isOn()) << name;
  EXPECT_TRUE(run->activeFlag("Main"));
  EXPECT_TRUE(run->activeFlag("Privacy"));
  EXPECT_TRUE(run->activeFlag("Consent/Panel"));
  EXPECT_EQ(listenerVolume(), 1);
}

TEST_F(MainMenuTest, TheMenuPlaysTheOneMusicSourceThatOutlivesTheLoads) {
  launch();
  EXPECT_EQ(menu().BgmSFX.get(), &persistentMusic());
  EXPECT_TRUE(persistentMusic().ownVolumeOnly);
  EXPECT_TRUE(persistentMusic().isPlaying());

  run->engine.loadScene("GamePlay");
  run->engine.runFrame();
  reloadMenu();
  EXPECT_EQ(menu().BgmSFX.get(), &persistentMusic()) << "the same source after coming back";
  EXPECT_TRUE(persistentMusic().isPlaying());
  toggle("Music").setIsOn(false);
  EXPECT_FALSE(persistentMusic().isPlaying()) << "music off stops what played in the game";
}

TEST_F(MainMenuTest, TheGameControllerGetsTheSameMusicAfterTheLoad) {
  launch();
  // A controller that stands registered without running: only the hand-over is looked at.
  auto& holder = run->engine.createObject("GameController");
  holder.setActive(false);
  auto& game = holder.addComponent<game::gameManager>();
  // Without this the load of GamePlay would take the holder with it, and the reference would point
  // at a destroyed component.
  run->engine.keepAcrossLoads(holder);
  // The local variable called game does not hide the namespace here, because variables are skipped
  // when a name before :: is looked up.
  game::gameManager::instance = blz::Ref<game::gameManager>(&game);

  run->engine.loadScene("GamePlay");
  run->engine.runFrame();
  EXPECT_EQ(game.BgmSFX.get(), &persistentMusic());
}

// Two records are at work. kConsent is stored as soon as the panel shows and holds it back in
// later runs; kConsentSet holds the answer, 1 or 0, and exists only once one is given. Within a
// run the panel also stays away when kConsent is 0.
TEST_F(MainMenuTest, TheConsentPanelShowsOncePerInstallationAndOncePerRun) {
  launch();
  EXPECT_TRUE(run->activeFlag("Consent/Panel"));
  EXPECT_FALSE(prefs->hasKey(game::keys::kConsentSet)) << "no answer yet";
  run->component<game::Experience>("Consent").Not_Agree();
  EXPECT_FALSE(run->activeFlag("Consent/Panel"));
  EXPECT_EQ(prefs->readInt(game::keys::kConsentSet), 0) << "the player's answer";
  run->component<game::Experience>("Consent").I_Agree();
  EXPECT_EQ(prefs->readInt(game::keys::kConsentSet), 1);

  // With the record back at 0, the reload tests the memory of the run and the first restart tests
  // the store. That restart records the showing again, hence no panel after the second.
  prefs->writeInt(game::keys::kConsent, 0);
  reloadMenu();
  EXPECT_FALSE(run->activeFlag("Consent/Panel")) << "never twice in one run";

  restart();
  EXPECT_TRUE(run->activeFlag("Consent/Panel")) << "a new run of a store without the record";
  restart();
  EXPECT_FALSE(run->activeFlag("Consent/Panel")) << "recorded when shown, unanswered";
}

TEST_F(MainMenuTest, LearnHowOpensThePolicyAndKeepsThePanel) {
  launch();
  run->component<game::Experience>("Consent").LearnHow();
  ASSERT_EQ(run->openedLinks.size(), 1u);
  EXPECT_TRUE(run->openedLinks[0].ends_with("/privacy-policy.html"));
  EXPECT_TRUE(run->activeFlag("Consent/Panel"));
}

TEST_F(MainMenuTest, TheBackKeyOpensTheExitPromptOnlyOverTheBareMainMenu) {
  // Each row gives the last menu call before the back key and whether the exit prompt may open.
  // The calls that close or leave something need it opened first, which the ifs in the loop do;
  // after them the menu is bare again, so the prompt opens.
  struct Case {
    const char* situation;
    void (MainMenuController::*before)();
    bool opens;
  };
  const Case cases[] = {
      {"main menu", nullptr, true},
      {"level selection", &MainMenuController::MainToLevelsNext, false},
      {"settings open", &MainMenuController::MainToSettings, false},
      {"privacy opened from the menu", &MainMenuController::mainToPrivacyNext, false},
      {"privacy opened and declined", &MainMenuController::PolicyDecline, true},
      {"settings closed again", &MainMenuController::Settongs_ok, true},
      {"back from level selection", &MainMenuController::LevelsToMainBack, true},
  };
  launch();
  // An accepted policy keeps the privacy panel from opening by itself at each reload, so a row has
  // only the panel it opened.
  prefs->writeInt(game::keys::kPrivacy, 1);
  for (const Case& c : cases) {
    // A new menu for each row, so a prompt left open by the row before does not count.
    reloadMenu();
    if (c.before == &MainMenuController::PolicyDecline) menu().mainToPrivacyNext();
    if (c.before == &MainMenuController::Settongs_ok) menu().MainToSettings();
    if (c.before == &MainMenuController::LevelsToMainBack) menu().MainToLevelsNext();
    if (c.before) (menu().*c.before)();
    run->pressBack();
    EXPECT_EQ(run->activeFlag("Exit"), c.opens) << c.situation;
    EXPECT_EQ(menu().exitPromptOpen(), c.opens) << c.situation;
  }
}

TEST_F(MainMenuTest, TheExitPromptAnswers) {
  launch();
  run->pressBack();
  menu().ExitNo();
  EXPECT_FALSE(run->activeFlag("Exit"));
  run->pressBack();
  EXPECT_TRUE(run->activeFlag("Exit")) << "the prompt can open again";

  menu().ExitYes();
  EXPECT_TRUE(run->engine.quitRequested());
  EXPECT_EQ(run->events().back(), "MainMenu/QuitedGame/None");
}

TEST_F(MainMenuTest, PrivacyAcceptReadAndDecline) {
  launch();
  menu().PolicyDecline();
  EXPECT_FALSE(run->activeFlag("Privacy"));
  EXPECT_EQ(prefs->readInt(game::keys::kPrivacy), 0);
  reloadMenu();
  EXPECT_TRUE(run->activeFlag("Privacy")) << "declining closes it for this visit only";

  // Reading the policy counts as accepting it: the link opens, the panel closes and the key
  // becomes 1.
  menu().OpenPrivacyUrl();
  EXPECT_FALSE(run->activeFlag("Privacy"));
  EXPECT_EQ(prefs->readInt(game::keys::kPrivacy), 1);
  ASSERT_EQ(run->openedLinks.size(), 1u);
  EXPECT_TRUE(run->openedLinks[0].starts_with("https://"));
  EXPECT_TRUE(run->openedLinks[0].ends_with("/privacy-policy.html"));

  // Set back to 0 because OpenPrivacyUrl() left a 1, with which the check on PolicyAccept() would
  // prove nothing.
  prefs->writeInt(game::keys::kPrivacy, 0);
  reloadMenu();
  menu().PolicyAccept();
  EXPECT_EQ(prefs->readInt(game::keys::kPrivacy), 1);
  reloadMenu();
  EXPECT_FALSE(run->activeFlag("Privacy"));
  menu().mainToPrivacyNext();
  EXPECT_TRUE(run->activeFlag("Privacy")) << "the player can always read it again";
}

TEST_F(MainMenuTest, TheTogglesWriteTheirKeysAndSoundOffLeavesTheMusicPlaying) {
  launch();
  // Sound works through the listener's volume and leaves the music source running; the Music
  // toggle below stops and restarts the source itself.
  toggle("Sound").setIsOn(false);
  EXPECT_EQ(prefs->readInt(game::keys::kSound), 0);
  EXPECT_EQ(listenerVolume(), 0);
  EXPECT_TRUE(persistentMusic().isPlaying());
  EXPECT_TRUE(persistentMusic().ownVolumeOnly);

  toggle("Vibration").setIsOn(false);
  EXPECT_EQ(prefs->readInt(game::keys::kVibration), 0);
  toggle("Vibration").setIsOn(true);
  EXPECT_EQ(prefs->readInt(game::keys::kVibration), 1);

  toggle("Music").setIsOn(false);
  EXPECT_EQ(prefs->readInt(game::keys::kMusic), 0);
  EXPECT_FALSE(persistentMusic().isPlaying());
  toggle("Music").setIsOn(true);
  EXPECT_EQ(prefs->readInt(game::keys::kMusic), 1);
  EXPECT_TRUE(persistentMusic().isPlaying());

  toggle("Sound").setIsOn(true);
  EXPECT_EQ(listenerVolume(), 1);
}

TEST_F(MainMenuTest, EverySettingIsRememberedAcrossARestart) {
  launch();
  for (const char* name : {"Music", "Sound", "Vibration"}) toggle(name).setIsOn(false);
  restart();
  for (const char* name : {"Music", "Sound", "Vibration"})
    EXPECT_FALSE(toggle(name).isOn()) << name;
  EXPECT_FALSE(persistentMusic().isPlaying());
  EXPECT_EQ(listenerVolume(), 0);
}

TEST_F(MainMenuTest, AStoredSettingThatIsNeitherOneNorZeroChangesNothing) {
  launch();
  prefs->writeInt(game::keys::kSound, 2);
  // The quiet setter changes the toggle without storing it; setIsOn(false) would write 0 over the
  // 2 that this test is about.
  toggle("Sound").setIsOnQuietly(false);
  reloadMenu();
  EXPECT_FALSE(toggle("Sound").isOn()) << "as the scene left it";
  EXPECT_EQ(prefs->readInt(game::keys::kSound), 2);
}

// Restoring the stored settings at the menu's start is not the player changing them: no
// vibration and no second write; music that is on plays.
TEST_F(MainMenuTest, RestoringTheSettingsRunsNoToggleHandler) {
  launch();
  for (const auto& line : blz::Log::lines())
    EXPECT_EQ(line.text.find("Vibrate"), std::string::npos) << line.text;
  // Stopped by hand, so that playing again after the reload has to come from the menu's start.
  persistentMusic().stop();
  reloadMenu();
  for (const char* name : {"Music", "Sound", "Vibration"}) EXPECT_TRUE(toggle(name).isOn()) << name;
  for (const auto& line : blz::Log::lines())
    EXPECT_EQ(line.text.find("Vibrate"), std::string::npos) << line.text;
  EXPECT_TRUE(persistentMusic().isPlaying());
}

TEST_F(MainMenuTest, PlayOpensLevelSelectionAndTheLevelsButtonLoadsTheGameAfterSevenSeconds) {
  launch();
  menu().MainToLevelsNext();
  EXPECT_FALSE(run->activeFlag("Main"));
  EXPECT_TRUE(run->activeFlag("Levels"));
  EXPECT_FALSE(menu().mainMenuShowing());
  EXPECT_EQ(run->events().back(), "MainMenu/PlayButtonClicked/None");

  prefs->writeInt(game::keys::kLevelNumber, 3);
  menu().levelsToGamePlay();
  EXPECT_TRUE(run->activeFlag("Loading"));
  EXPECT_EQ(run->events().back(), "LevelsSelection/LevelsSelected/Selected Level = 3");
  // 6.9 seconds ends just short of the seven-second wait, and 0.2 more, 7.1 in all, goes past it.
  run->engine.runFor(6.9);
  EXPECT_EQ(run->engine.activeSceneName(), "MainMenu");
  run->engine.runFor(0.2);
  EXPECT_EQ(run->engine.activeSceneName(), "GamePlay");
  EXPECT_EQ(run->events().size(), 2u) << "no ad manager, no ad report";
}

TEST_F(MainMenuTest, TheLoadingRoutineAsksForTheLoadingAdWhenThereIsAnAdManager) {
  launch();
  auto& ads = run->engine.createObject("Ads").addComponent<game::AdsManager>();
  game::AdsManager::instance = blz::Ref<game::AdsManager>(&ads);
  menu().LoadingScreen("GamePlay", 1);
  // The ad is due about two seconds into loading: nothing is reported at 1.9 and one event is
  // there at 2.1.
  run->engine.runFor(1.9);
  EXPECT_TRUE(run->events().empty());
  run->engine.runFor(0.2);
  ASSERT_EQ(run->events().size(), 1u);
  EXPECT_EQ(run->events().back(), "GamePlay/Interstitial/Loading");
}

// The menu's loading title is a plain box with its caption: once the loading ad has gone it
// takes back its own size, not the size of a picture it never had.
TEST_F(MainMenuTest, TheLoadingTitleKeepsItsOwnSizeAfterTheLoadingAd) {
  launch();
  auto& title = run->component<blz::RectLayout>("Loading/Title");
  const glm::vec2 own = title.size;
  menu().LoadingScreen("GamePlay", 5);
  // Just past the point at which the loading ad is asked for, while the loading panel is still up.
  run->engine.runFor(2.1);
  EXPECT_TRUE(run->active("Loading"));
  EXPECT_EQ(title.size, own);
}

TEST_F(MainMenuTest, TheStoreLinksAreTheStorePages) {
  launch();
  menu().RateUs();
  menu().MoreGames();
  ASSERT_EQ(run->openedLinks.size(), 2u);
  EXPECT_TRUE(run->openedLinks[0].starts_with("https://play.google.com/store/apps/details?id="));
  EXPECT_TRUE(run->openedLinks[1].starts_with("https://play.google.com/store/apps/developer?id="));
  EXPECT_TRUE(run->openedLinks[1].ends_with("&hl=en&gl=US"));
}

}  // namespace
