/*
 * Records what the splash shows frame by frame and checks the pace of its typing, its click sounds
 * and the moment it gives way to the menu. runSplash plays the scene to its end and collects the
 * text and clicks, and frameAt turns a time into an index in that record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendHarness.h"
#include "frontend/Splash.h"
#include "platform/ui/Text.h"

namespace {

// What the splash showed on each frame while it lasted, and how often its click started.
struct SplashRun {
  std::vector<std::string> texts;  // one per frame, from the first frame on
  int clicks = 0;
};

SplashRun runSplash(FrontendHarness& run, float sceneTime) {
  run.engine.loadSceneNow("Splash");
  // Set between the load and the first frame, so the splash starts with this duration.
  run.component<game::Splash>("Splash").SceneTime = sceneTime;
  SplashRun out;
  bool wasPlaying = false;
  while (run.engine.activeSceneName() == "Splash") {
    auto& click = run.component<blz::SoundSource>("Splash");
    auto& text = run.component<blz::Text>("Text");
    run.engine.runFrame();
    // The frame just run may have loaded the menu and destroyed the splash objects, so the two
    // references must not be read before this check. That last frame is not recorded.
    if (run.engine.activeSceneName() != "Splash") break;
    out.texts.push_back(text.text());
    // Counts starts, not playing frames: a click lasting several frames adds one. It must fall
    // silent before the next character for that one to be counted.
    if (click.isPlaying() && !wasPlaying) ++out.clicks;
    wasPlaying = click.isPlaying();
  }
  return out;
}

// Frames are 1/60 s: frame n ends at n/60 s of game time.
std::size_t frameAt(double seconds) {
  // Adding 0.5 rounds to the nearest frame, and subtracting 1 makes it an index. For 0.15 s this
  // gives 9.5, cut to 9, so index 8, the ninth frame.
  return static_cast<std::size_t>(seconds * 60 + 0.5) - 1;
}

TEST(SplashTest, TypesEveryCharacterWithOneClickThenLoadsTheMenuAfterSceneTime) {
  FrontendHarness run;
  const SplashRun splash = runSplash(run, 3);

  EXPECT_EQ(std::string(game::Splash::kLoadingText).size(), 24u);
  EXPECT_EQ(splash.clicks, 24) << "spaces and line breaks click too";
  EXPECT_EQ(splash.texts.at(frameAt(0.15)), "") << "nothing before 0.2 s";
  EXPECT_EQ(splash.texts.at(frameAt(0.25)), " ");
  EXPECT_EQ(splash.texts.at(frameAt(0.35)), " L");
  EXPECT_NE(splash.texts.at(frameAt(2.45)), game::Splash::kLoadingText);
  EXPECT_EQ(splash.texts.at(frameAt(2.65)), game::Splash::kLoadingText) << "all typed at 2.6 s";
  // Allows one and a half frames either way, so 179 to 181 recorded frames pass.
  EXPECT_NEAR(splash.texts.size() / 60.0, 3.0, 1.5 / 60) << "the menu loads at SceneTime";
  EXPECT_EQ(run.engine.activeSceneName(), "MainMenu");
}

TEST(SplashTest, AShortSceneTimeLoadsTheMenuWhileTheTextIsHalfTyped) {
  FrontendHarness run;
  const SplashRun splash = runSplash(run, 1);
  EXPECT_EQ(run.engine.activeSceneName(), "MainMenu");
  const std::string last = splash.texts.back();
  EXPECT_GE(last.size(), 8u);
  EXPECT_LE(last.size(), 9u) << "0.2 s, then 0.1 s a character, until 1 s";
  // Searching backwards from position 0 can match only at the start, so 0 means the typed text is
  // a prefix of the full one.
  EXPECT_EQ(std::string(game::Splash::kLoadingText).rfind(last, 0), 0u);
}

TEST(SplashTest, TheStartUpFlagOverridesSceneTime) {
  FrontendHarness run;
  game::Splash::sceneTimeOverride = 0.0f;
  run.engine.loadSceneNow("Splash");
  run.engine.runFrames(2);
  EXPECT_EQ(run.engine.activeSceneName(), "MainMenu");
}

}  // namespace
