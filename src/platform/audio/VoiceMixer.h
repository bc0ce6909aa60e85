#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/Voice.h"

namespace blz {

// Mixes the playing voices into stereo float output. render() runs on the audio device's thread
// (or the main thread for the null device); everything else on the main thread. One mutex
// guards the voices; the main thread holds it only to copy a frame's settings in.
class VoiceMixer {
 public:
  // Gain changes (volume, pause, stop) glide over this long instead of clicking.
  static constexpr double kRampSeconds = 0.005;

  explicit VoiceMixer(int sampleRate);

  int sampleRate() const { return sampleRate_; }
  std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }

  // Starts `voice` at its beginning with its settings as they are; gains apply at once, without
  // a glide, so the clip's own attack is heard.
  void start(const std::shared_ptr<Voice>& voice);
  // Drops finished voices (the main thread, so clips are never freed on the audio thread).
  void reapFinished();
  std::size_t voiceCount();

  // The listener's pause: every voice holds still (after a short fade) while it is set.
  void setListenerPaused(bool paused) { listenerPaused_ = paused; }

  // Adds `frames` stereo frames of every voice into nothing: writes them to `out`
  // (2 * frames floats, overwritten). Advances playback.
  void render(float* out, int frames);
  // Advances playback by `frames` exactly as render() would, without making the samples
  // (headless runs that nobody hears).
  void skip(int frames);

 private:
  void renderVoice(Voice& voice, float* out, int frames, bool listenerPaused);
  void skipVoice(Voice& voice, int frames, bool listenerPaused);
  static bool stepPlayback(Voice& voice, long long frames, double length);

  int sampleRate_;
  float rampStep_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::atomic<bool> listenerPaused_{false};
};

}  // namespace blz
