// The cost of one mixing callback (1024 stereo frames, about 21 ms of sound) on the audio
// thread, with the voices a busy level has: music, siren, water, fires, one-shots.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/VoiceMixer.h"

namespace {

std::shared_ptr<blz::SoundClip> tone(int rate, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(rate * seconds));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
  return std::make_shared<blz::SoundClip>("tone", std::move(samples), 1, rate);
}

void MixCallback(benchmark::State& state) {
  blz::VoiceMixer mixer(blz::AudioOutput::kSampleRate);
  auto clip = tone(44100, 2.0);
  for (int i = 0; i < state.range(0); ++i) {
    auto voice = std::make_shared<blz::Voice>();
    voice->clip = clip;
    voice->loop = true;
    voice->step = (0.9 + 0.01 * i) * 44100.0 / blz::AudioOutput::kSampleRate;
    voice->gainLeft = voice->gainRight = 0.1f;
    mixer.start(voice);
  }
  std::vector<float> out(2 * 1024);
  for (auto _ : state) {
    mixer.render(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(MixCallback)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
