/*
 * Runs an object that carries a half-second silent clip and the repeating-play component for 40 s
 * of game clock and notes when its sound starts. Then destroys the object and runs on, to see that
 * its repeating call ends with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/FrontendHarness.h"
#include "gameaudio/Invoke.h"
#include "gameaudio/register_gameaudio.h"

namespace {

TEST(InvokeTest, PlaysFiveSecondsAfterItsFirstFrameThenEveryFifteen) {
  FrontendHarness run{nullptr, "gameaudio"};
  game::registerGameAudioTypes();
  auto& siren = run.engine.createObject("Siren");
  auto& source = siren.addComponent<blz::SoundSource>();
  source.clip = FrontendHarness::silence("test", 0.5);
  siren.addComponent<game::Invoke>();

  std::vector<double> starts;
  bool was = false;
  // Starts fall at 5, 20 and 35 s; the next would be at 50, so stopping at 40 must give exactly
  // three.
  while (run.engine.time().gameClock() < 40) {
    run.engine.runFrame();
    // Counts the change from silent to playing, so the many frames of one 0.5 s clip add a single
    // entry.
    if (source.isPlaying() && !was) starts.push_back(run.engine.time().gameClock());
    was = source.isPlaying();
  }
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0], 5, 0.02);
  EXPECT_NEAR(starts[1], 20, 0.02);
  EXPECT_NEAR(starts[2], 35, 0.02);

  run.engine.destroy(siren);
  // 20 s is longer than the 15 s interval, so a call that outlived the object would fall due here.
  run.engine.runFor(20);
  EXPECT_EQ(FrontendHarness::errors(), std::vector<std::string>{}) << "the calls end with it";
}

}  // namespace
