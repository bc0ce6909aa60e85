#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"

namespace blz {
namespace {

// A driver that cannot open stands in for a machine without a sound card: the output falls
// back to SDL's dummy driver, whose thread pulls the mix in real time.
TEST(AudioOutput, FallsBackToTheDummyDriverWhoseCallbackPlaysTheMix) {
  Log::setEcho(false);
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  VoiceMixer mixer(AudioOutput::kSampleRate);
  auto voice = std::make_shared<Voice>();
  voice->clip = std::make_shared<SoundClip>("tick", std::vector<float>(2400, 0.5f), 1, 48000);
  {
    AudioOutput output(mixer, /*headless=*/false);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_FALSE(output.isNull());
    EXPECT_EQ(output.driver(), "dummy");
    mixer.start(voice);
    // The dummy driver runs its callback on its own thread in real time; a 50 ms clip is done
    // long before this generous limit.
    for (int i = 0; i < 400 && !voice->finished; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(voice->finished);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the output shuts the subsystem it opened";
}

}  // namespace
}  // namespace blz
