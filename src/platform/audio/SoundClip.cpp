/*
 * Turns a WAV file into the float clip that voices read. loadWav() lets SDL parse the file, has
 * toFloat() convert the bytes, and moves the result into a SoundClip. A failure at either stage is
 * logged and gives null.
 */
#include "platform/audio/SoundClip.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "platform/core/Log.h"

namespace blz {

// Members initialise in declaration order, so channels_ is already at least 1 when frames_ divides
// by it: 2000 samples in 2 channels make 1000 frames.
SoundClip::SoundClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(std::max(channels, 1)),
      sampleRate_(std::max(sampleRate, 1)),
      frames_(static_cast<std::int64_t>(samples_.size()) / channels_) {}

namespace {

// SDL's converter to float samples at the file's own rate, at most two channels.
std::vector<float> toFloat(const SDL_AudioSpec& format, Uint8* data, Uint32 bytes, int channels) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS,
                        static_cast<Uint8>(channels), format.freq) < 0)
    return {};
  // SDL converts in place, so the buffer needs room for the largest intermediate stage, len_mult
  // times the input.
  std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * std::max(cvt.len_mult, 1));
  std::memcpy(buffer.data(), data, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) < 0) return {};
  std::vector<float> samples(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
  return samples;
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::loadWav(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &format, &data, &bytes)) {
    Log::error("Sound " + file.string() + " could not be read: " + SDL_GetError());
    return nullptr;
  }
  int channels = std::min<int>(format.channels, 2);
  std::vector<float> samples = toFloat(format, data, bytes, channels);
  SDL_FreeWAV(data);
  // An empty result is an error only when the file held data; a WAV without samples becomes a clip
  // of zero frames.
  if (samples.empty() && bytes > 0) {
    Log::error("Sound " + file.string() + " could not be converted: " + SDL_GetError());
    return nullptr;
  }
  return std::make_shared<SoundClip>(file.stem().string(), std::move(samples), channels,
                                     format.freq);
}

}  // namespace blz
