// Skipping the samples (headless runs nobody hears) moves every voice on exactly as mixing them
// does: two mixers play the same voice, one rendering and one skipping, with the same changes
// between game frames, and must agree after every frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/VoiceMixer.h"

namespace blz {
namespace {

constexpr int kRate = 48000;
// 800 sample frames, the sound of one game frame at 60 frames a second.
constexpr int kFrameSamples = kRate / 60;

struct Case {
  const char* name;
  double clipSeconds;
  int clipRate;
  bool loop;
  float gain;
  // Changes made before frame `frame` (settings under the lock, as the audio system does).
  std::function<void(int frame, Voice& voice, VoiceMixer& mixer)> change;
};

// Called once per mixer with the same case, giving each its own voice with equal settings. The
// voices must not be shared, since playing moves their position and gains.
std::shared_ptr<Voice> startVoice(VoiceMixer& mixer, const Case& c) {
  const auto frames = static_cast<std::size_t>(c.clipSeconds * c.clipRate);
  auto voice = std::make_shared<Voice>();
  voice->clip =
      std::make_shared<SoundClip>("clip", std::vector<float>(frames, 0.5f), 1, c.clipRate);
  // Clip samples to advance per output sample: 44100 / 48000 = 0.91875, so most positions fall
  // between two samples.
  voice->step = static_cast<double>(c.clipRate) / kRate;
  voice->loop = c.loop;
  voice->gainLeft = c.gain;
  // Half the left gain, so that swapped channels or one gain used for both would show.
  voice->gainRight = c.gain * 0.5f;
  mixer.start(voice);
  return voice;
}

TEST(VoiceMixerSkipTest, SkippingAgreesWithMixingFrameByFrame) {
  const auto none = [](int, Voice&, VoiceMixer&) {};
  const std::vector<Case> cases = {
      {"ends on its own", 0.5, kRate, false, 1, none},
      {"ends at another rate", 0.37, 44100, false, 0.8f, none},
      {"loops", 0.23, 22050, true, 1, none},
      {"silent voice still plays", 0.4, kRate, false, 0, none},
      {"paused and resumed", 0.6, 44100, false, 1,
       [](int f, Voice& v, VoiceMixer&) {
         // Held for the 15 frames from 5 to 19, so this voice ends that much later than its length
         // alone would say.
         if (f == 5) v.paused = true;
         if (f == 20) v.paused = false;
       }},
      {"stopped with a fade", 2, kRate, true, 0.7f,
       [](int f, Voice& v, VoiceMixer&) {
         // The clip loops, so this flag alone can end the voice.
         if (f == 9) v.stopping = true;
       }},
      {"listener pause", 0.8, kRate, false, 1,
       [](int f, Voice&, VoiceMixer& m) {
         if (f == 3) m.setListenerPaused(true);
         if (f == 11) m.setListenerPaused(false);
       }},
      {"volume glides", 0.9, 44100, true, 0.2f,
       [](int f, Voice& v, VoiceMixer&) {
         // New targets arrive every seventh frame: 0 at frame 0, then 0.7 at 7, 0.4 at 14 and 0.1
         // at 21, so the gains move both up and down.
         if (f % 7 == 0) v.gainLeft = v.gainRight = 0.1f * static_cast<float>(f % 10);
       }},
      {"pitch changes", 1.5, kRate, false, 1,
       [](int f, Voice& v, VoiceMixer&) {
         // Step 1 for 4 frames, 1.7 for 26 and then 0.45 use up the 72000 samples in frame 122, so
         // the 150 frames of the loop below still see this voice end.
         if (f == 4) v.step = 1.7;
         if (f == 30) v.step = 0.45;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VoiceMixer mixing(kRate), skipping(kRate);
    auto mixed = startVoice(mixing, c);
    auto skipped = startVoice(skipping, c);
    // Two floats for each sample frame, left and right interleaved.
    std::vector<float> out(2 * kFrameSamples);
    for (int frame = 0; frame < 150; ++frame) {
      // Both voices get the same change before either mixer moves on; a change made between the
      // two calls would set them a frame apart.
      c.change(frame, *mixed, mixing);
      c.change(frame, *skipped, skipping);
      mixing.render(out.data(), kFrameSamples);
      skipping.skip(kFrameSamples);
      ASSERT_EQ(skipped->finished.load(), mixed->finished.load()) << "frame " << frame;
      // Positions are fractional and may differ by rounding, hence the small tolerance. The gains
      // below must be identical, or a later mixed frame would start from another level.
      ASSERT_NEAR(skipped->position, mixed->position, 1e-6) << "frame " << frame;
      ASSERT_EQ(skipped->currentLeft, mixed->currentLeft) << "frame " << frame;
      ASSERT_EQ(skipped->currentRight, mixed->currentRight) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace blz
