/*
 * Checks the music object that survives scene loads: who receives it, and that only one copy of it
 * remains. Each test starts in the Front scene, keeps a pointer from there and loads further
 * scenes, then compares pointers to see whether the same object is still in use.
 */
#include <gtest/gtest.h>

#include "common/PreferenceKeys.h"
#include "frontend/FrontendHarness.h"
#include "frontend/MainMenuController.h"
#include "gameaudio/ContineousSound.h"
#include "gameaudio/register_gameaudio.h"
#include "gameplay/gameManager.h"
#include "support/SceneQuery.h"

namespace {

class ContineousSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerGameAudioTypes();
    run.prefs().writeInt(game::keys::kFirstTime, 1);
    run.prefs().writeInt(game::keys::kMusic, 1);
    run.engine.loadSceneNow("Front");
    run.engine.runFrame();
  }
  void load(const char* scene) {
    run.engine.loadScene(scene);
    run.engine.runFrames(2);
  }
  blz::SoundSource* menuMusic() { return game::MainMenuController::instance->BgmSFX.get(); }

  FrontendHarness run{nullptr, "gameaudio"};
};

TEST_F(ContineousSoundTest, TheMenuGetsTheMusicOnlyAfterAVisitToTheGame) {
  auto* music = run.object("Music").component<blz::SoundSource>();
  load("MainMenu");
  EXPECT_TRUE(blz::Log::contains("Hello"));
  EXPECT_EQ(menuMusic(), run.object("Menu/OwnMusic").component<blz::SoundSource>())
      << "the first visit keeps the menu's own music";

  // The visit to GamePlay makes the difference: the same MainMenu load now hands over the
  // surviving source in place of the menu's own.
  load("GamePlay");
  load("MainMenu");
  EXPECT_EQ(menuMusic(), music);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->ownVolumeOnly) << "the menu set it up as its music";
}

TEST_F(ContineousSoundTest, EveryLoadOfTheGameHandsTheMusicToItsController) {
  auto* music = run.object("Music").component<blz::SoundSource>();
  // A controller that stands registered without running: only the hand-over is looked at.
  auto& holder = run.engine.createObject("GameController");
  holder.setActive(false);
  auto& game = holder.addComponent<game::gameManager>();
  run.engine.keepAcrossLoads(holder);
  game::gameManager::instance = blz::Ref<game::gameManager>(&game);
  for (int visit = 0; visit < 2; ++visit) {
    // Cleared on each visit, or the pointer from the first would let the second pass.
    game.BgmSFX = nullptr;
    load("GamePlay");
    EXPECT_EQ(game.BgmSFX.get(), music) << visit;
  }
}

TEST_F(ContineousSoundTest, ASecondCopyIsGoneBeforeItsSceneStarts) {
  auto* first = game::ContineousSound::instance.get().get();
  // No frame runs after this load, so the count shows that the copy went during the load itself
  // and the first instance stayed.
  run.engine.loadSceneNow("GamePlay");
  EXPECT_EQ(support::SceneQuery::rootsNamed(run.engine, "Music"), 1);
  EXPECT_EQ(game::ContineousSound::instance.get().get(), first);
}

}  // namespace
