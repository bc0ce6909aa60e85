/*
 * Checks which level buttons the menu opens, what choosing a level stores and shows, and how the
 * LevelSelection scene leads into the menu. Tests write unlock keys into the preferences, load a
 * scene, run frames so that its components start, and then read button, lock and mark states by
 * object path. The keys are written before the level screen opens, so that they count when the
 * buttons are set. The last test leaves the menu aside and runs a LevelSelector built by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrontendHarness.h"
#include "common/PreferenceKeys.h"
#include "frontend/LevelSelector.h"
#include "frontend/MainMenuController.h"
#include "frontend/levelManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"

namespace {

class LevelSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A first start resets the settings and leaves kPrivacy at 0, which opens the privacy panel;
    // with both keys at 1 the tests begin without it.
    run.prefs().writeInt(game::keys::kFirstTime, 1);
    run.prefs().writeInt(game::keys::kPrivacy, 1);
  }
  void openMenu() {
    run.engine.loadSceneNow("MainMenu");
    run.engine.runFrame();
  }
  std::string button(int level) const { return "Levels/L" + std::to_string(level); }
  bool interactable(int level) const {
    return run.component<blz::Button>(button(level)).interactable;
  }
  bool locked(int level) const { return run.activeFlag(button(level) + "/Lock"); }
  bool marked(int level) const { return run.activeFlag(button(level) + "/Mark"); }
  game::levelManager& levels() const { return run.component<game::levelManager>("Menu"); }

  FrontendHarness run;
};

TEST_F(LevelSelectionTest, OnlyLevelsWhoseKeyHoldsOneAreOpen) {
  // The key index counts from zero and the buttons from one, so the 1 opens level 2, while the 2
  // leaves level 3 as locked as levels 4 to 10, which have no key.
  run.prefs().writeInt(game::keys::unlockKey(0, 1), 1);
  run.prefs().writeInt(game::keys::unlockKey(0, 2), 2);
  openMenu();
  game::MainMenuController::instance->MainToLevelsNext();

  EXPECT_EQ(run.prefs().readInt(game::keys::unlockKey(0, 0)), 1)
      << "the first level is always open";
  for (int level = 1; level <= 10; ++level) {
    const bool open = level <= 2;
    EXPECT_EQ(interactable(level), open) << level;
    EXPECT_EQ(locked(level), !open) << level;
  }
  EXPECT_TRUE(blz::Log::contains("levels_____levels_0_1"));
  EXPECT_TRUE(blz::Log::contains("levels__False___levels_0_2")) << "2 counts as locked";
}

TEST_F(LevelSelectionTest, AFreshInstallOpensOnlyTheFirstLevel) {
  openMenu();
  levels().OnLevelSelection();
  EXPECT_TRUE(interactable(1));
  EXPECT_FALSE(locked(1));
  for (int level = 2; level <= 10; ++level) EXPECT_TRUE(locked(level)) << level;
}

TEST_F(LevelSelectionTest, ChoosingALevelStoresItMarksItAndEnablesNext) {
  openMenu();
  game::MainMenuController::instance->MainToLevelsNext();
  EXPECT_TRUE(run.activeFlag("Levels/Hint"));
  EXPECT_FALSE(run.component<blz::Button>("Levels/Next").interactable);

  run.component<blz::Button>(button(3)).clickBinding.invoke();
  run.component<blz::Button>(button(5)).clickBinding.invoke();
  EXPECT_EQ(run.prefs().readInt(game::keys::kLevelNumber), 5);
  for (int level = 1; level <= 10; ++level) EXPECT_EQ(marked(level), level == 5) << level;
  EXPECT_FALSE(run.activeFlag("Levels/Hint"));
  EXPECT_TRUE(run.component<blz::Button>("Levels/Next").interactable);
  EXPECT_TRUE(run.component<blz::Animator>("Levels/Next").enabled()) << "its animation starts";

  game::MainMenuController::instance->LevelsToMainBack();
  game::MainMenuController::instance->MainToLevelsNext();
  EXPECT_TRUE(marked(5)) << "the choice stays while the menu lives";
}

TEST_F(LevelSelectionTest, ALevelNumberWithoutAButtonMarksNothing) {
  openMenu();
  // One number past each end of the range 1 to 10: neither may mark a button or log an error.
  levels().levelSetting(11);
  levels().levelSetting(0);
  for (int level = 1; level <= 10; ++level) EXPECT_FALSE(marked(level)) << level;
  EXPECT_EQ(FrontendHarness::errors(), std::vector<std::string>{});
}

TEST_F(LevelSelectionTest, TheLevelSelectionSceneOpensTheMenuOnItsLevelScreen) {
  run.engine.loadSceneNow("LevelSelection");
  run.engine.runFrames(2);
  ASSERT_EQ(run.engine.activeSceneName(), "MainMenu");
  EXPECT_TRUE(run.activeFlag("Levels"));
  EXPECT_FALSE(run.activeFlag("Main"));
  EXPECT_TRUE(interactable(1));
  EXPECT_FALSE(game::MainMenuController::instance->mainMenuShowing());
  EXPECT_TRUE(run.events().empty()) << "no play button was pressed";

  // The first pass used up the request for the level screen, so a plain load of the menu has to
  // show Main again.
  run.engine.loadScene("MainMenu");
  run.engine.runFrames(2);
  EXPECT_TRUE(run.activeFlag("Main")) << "only once";
}

TEST_F(LevelSelectionTest, LevelSelectorSwitchesOnOneCandidateAtRandom) {
  auto& selector = run.engine.createObject("Selector").addComponent<game::LevelSelector>();
  for (int i = 0; i < 4; ++i) {
    auto& candidate = run.engine.createObject("Candidate" + std::to_string(i));
    // Candidates start switched off, so the one counted below was switched on by the selector.
    candidate.setActive(false);
    selector.Levels.emplace_back(&candidate);
  }
  // A selector with an empty list has to get through its start without a candidate to pick.
  run.engine.createObject("Empty").addComponent<game::LevelSelector>();
  run.engine.runFrame();
  int on = 0;
  for (auto& candidate : selector.Levels) on += candidate->activeFlag() ? 1 : 0;
  EXPECT_EQ(on, 1);
}

}  // namespace
