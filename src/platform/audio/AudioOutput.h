#pragma once

#include <string>
#include <vector>

#include "platform/audio/VoiceMixer.h"
#include "platform/sdl/SdlLibrary.h"

namespace blz {

// Where the mix goes. Windowed: SDL's default audio device, whose callback pulls the mix in
// real time; when none opens, SDL's "dummy" driver (same callback, no sound card). Headless, or
// when even that fails: a null device that renders the mix on the main thread as game frames
// pass, so playback advances exactly with the engine's clock.
class AudioOutput {
 public:
  static constexpr int kSampleRate = 48000;

  AudioOutput(VoiceMixer& mixer, bool headless);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool isNull() const { return device_ == 0; }
  // "null", or the SDL driver in use ("pulseaudio", "alsa", "dummy"...).
  const std::string& driver() const { return driver_; }

  // Null device: renders the output due after `seconds` more of playback, or with `mix` false
  // only moves the voices on as rendering would. Otherwise nothing.
  void advance(double seconds, bool mix = true);
  // Null device: the stereo samples rendered by the last advance (what a speaker would get;
  // empty after an advance without mixing).
  const std::vector<float>& lastBlock() const { return lastBlock_; }

 private:
  bool openSdl();
  bool initAudio(const char* driver);
  void quitAudio();
  bool openDevice();
  static void callback(void* self, Uint8* stream, int bytes);

  VoiceMixer& mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool ownsSubsystem_ = false;
  std::string driver_ = "null";
  double clock_ = 0;
  long long rendered_ = 0;
  std::vector<float> lastBlock_;
};

}  // namespace blz
