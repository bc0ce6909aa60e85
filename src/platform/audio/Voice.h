#pragma once

#include <atomic>
#include <memory>

#include "platform/audio/SoundClip.h"

namespace blz {

// One clip being played. The main thread writes the settings and the mixing thread the
// playback state, both under VoiceMixer's lock; `finished` may be read without it.
struct Voice {
  std::shared_ptr<const SoundClip> clip;
  // Settings.
  double step = 1;  // clip frames per output frame: pitch times the rate ratio
  bool loop = false;
  bool paused = false;    // by its own source
  bool stopping = false;  // fades out, then finishes
  float gainLeft = 1, gainRight = 1;
  // Playback state.
  double position = 0;  // in clip frames
  float currentLeft = 0, currentRight = 0;
  std::atomic<bool> finished{false};
};

}  // namespace blz
