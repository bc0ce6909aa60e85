/*
 * Feeds the voice mixer's output to an SDL device, or renders it on the caller's thread when there
 * is none. Opening tries the default driver, then the dummy one, and device_ staying 0 is what
 * marks the null device. With a device open, SDL's callback pulls the mix and advance does
 * nothing.
 */
#include "platform/audio/AudioOutput.h"

#include <cmath>

#include "platform/audio/SoundDeviceCheck.h"
#include "platform/core/Log.h"

namespace blz {

AudioOutput::AudioOutput(VoiceMixer& mixer, bool headless) : mixer_(mixer) {
  if (headless) return;
  if (!openSdl()) Log::warning("No audio device; sound plays silently");
}

AudioOutput::~AudioOutput() {
  // The device goes first: closing it ends the callbacks, which use this object and the mixer it
  // refers to.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  quitAudio();
}

bool AudioOutput::openSdl() {
  if (SoundDeviceCheck::anyMayExist(SoundDeviceCheck::fromEnvironment())) {
    if (initAudio(nullptr) && openDevice()) return true;
    Log::warning(std::string("Audio device could not be opened: ") + SDL_GetError());
    // SDL counts subsystem initialisations, so without this the dummy attempt would find audio
    // already running and keep the failed driver.
    quitAudio();
  } else {
    Log::info("No sound card or sound server here; sound plays silently");
  }
  // No sound card: SDL's dummy driver still runs the mixing callback in real time.
  if (initAudio("dummy") && openDevice()) return true;
  quitAudio();
  return false;
}

bool AudioOutput::initAudio(const char* driver) {
  // The environment's SDL_AUDIODRIVER would otherwise win over our choice.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  ownsSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return ownsSubsystem_;
}

void AudioOutput::quitAudio() {
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsSubsystem_ = false;
}

bool AudioOutput::openDevice() {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioOutput::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Allowing no changes makes SDL convert for the hardware, so the callback can rely on stereo
  // floats at kSampleRate. A full buffer is 8192 bytes, which it divides by 8 to get 1024 frames.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return false;
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name ? name : "unknown";
  Log::info("Audio output: " + driver_);
  // SDL opens devices paused; the callback starts running from here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::callback(void* self, Uint8* stream, int bytes) {
  auto* output = static_cast<AudioOutput*>(self);
  output->mixer_.render(reinterpret_cast<float*>(stream),
                        bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioOutput::advance(double seconds, bool mix) {
  if (!isNull() || seconds <= 0) return;
  clock_ += seconds;
  // Counting from the total keeps the rendered frames exact over any number of game frames.
  auto due = std::llround(clock_ * mixer_.sampleRate());
  // At 48000 Hz, steps of 1/144 s give totals of 333, 667 and 1000, so 333, 334 and 333 frames.
  // Rounding each step alone would lose one.
  auto frames = static_cast<int>(due - rendered_);
  rendered_ = due;
  if (!mix) {
    lastBlock_.clear();
    if (frames > 0) mixer_.skip(frames);
    return;
  }
  lastBlock_.resize(static_cast<std::size_t>(2 * frames));
  if (frames > 0) mixer_.render(lastBlock_.data(), frames);
}

}  // namespace blz
