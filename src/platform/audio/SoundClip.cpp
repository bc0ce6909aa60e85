/*
 * Builds clips of interleaved 16-bit samples from WAV files or from float samples. A file is
 * either decoded at once or opened for its length and format alone, in which case prepare reads
 * the samples on first use. Files keep their own sample rate and are reduced to two channels at
 * most. Float samples are scaled by their peak, and the clip keeps a divisor that undoes the
 * scaling.
 */
#include "platform/audio/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/audio/WavHeader.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlLibrary.h"

namespace blz {

namespace {

constexpr int kMaxChannels = 2;

// Silent or empty input reports a peak of 1, which keeps the divisions by it valid.
float peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak > 0 ? peak : 1.0f;
}

// Scaling by the peak uses the full 16-bit range. With a peak of 0.5, a sample of 0.25 is stored
// as 16384; the clip's divisor is then 32767 / 0.5 = 65534, which brings it back to about 0.25.
std::vector<std::int16_t> quantise(const std::vector<float>& samples, float peak) {
  std::vector<std::int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [peak](float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s / peak, -1.0f, 1.0f) * 32767.0f));
  });
  return out;
}

// SDL's converter to 16-bit samples at the file's own rate, at most two channels.
std::vector<std::int16_t> toInt16(const SDL_AudioSpec& format, Uint8* data, Uint32 bytes,
                                  int channels) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(channels), format.freq) < 0)
    return {};
  // SDL converts in place and the data may grow on the way, for example from 8 to 16 bits, so the
  // buffer needs len_mult times the input size. The size of the result is in len_cvt afterwards.
  std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * std::max(cvt.len_mult, 1));
  std::memcpy(buffer.data(), data, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) < 0) return {};
  std::vector<std::int16_t> samples(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

struct LoadedWav {
  std::vector<std::int16_t> samples;
  std::int64_t frames = 0;
  int channels = 1;
  int sampleRate = 1;
};

// The file's format and length, and with `decode` its samples; nothing when it cannot be read.
std::optional<LoadedWav> readWav(const std::filesystem::path& file, bool decode) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &format, &data, &bytes)) {
    Log::error("Sound " + file.string() + " could not be read: " + SDL_GetError());
    return std::nullopt;
  }
  LoadedWav wav;
  wav.channels = std::max(std::min<int>(format.channels, kMaxChannels), 1);
  wav.sampleRate = format.freq;
  // Uses the file's own channel count, not the capped one, because the bytes are still
  // unconverted: six 16-bit channels make 12 bytes per frame, so 48000 bytes are 4000 frames.
  const auto frameBytes = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format.format) / 8) *
                          std::max<Uint32>(format.channels, 1);
  wav.frames = frameBytes > 0 ? bytes / frameBytes : 0;
  if (decode) {
    wav.samples = toInt16(format, data, bytes, wav.channels);
    wav.frames = static_cast<std::int64_t>(wav.samples.size()) / wav.channels;
  }
  // The samples have been copied by now, and freeing here covers both the error return below and
  // the normal one.
  SDL_FreeWAV(data);
  // A file without audio data is a valid clip of length zero; empty samples from a file that has
  // data mean the conversion failed.
  if (decode && wav.samples.empty() && bytes > 0) {
    Log::error("Sound " + file.string() + " could not be converted: " + SDL_GetError());
    return std::nullopt;
  }
  return wav;
}

}  // namespace

// Channels are at least 1 because the frame count divides by them. That count reads the members,
// as the samples parameter has been moved from, so samples_ and channels_ must be declared before
// frames_.
SoundClip::SoundClip(std::string name, std::vector<std::int16_t> samples, int channels,
                     int sampleRate, float divisor)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(std::max(channels, 1)),
      sampleRate_(std::max(sampleRate, 1)),
      frames_(static_cast<std::int64_t>(samples_.size()) / channels_),
      divisor_(divisor) {}

SoundClip::SoundClip(std::string name, const std::vector<float>& samples, int channels,
                     int sampleRate)
    : SoundClip(std::move(name), quantise(samples, peakOf(samples)), channels, sampleRate,
                32767.0f / peakOf(samples)) {}

// A non-empty unread_ marks a clip whose samples are still to be read; its length and format are
// already usable.
SoundClip::SoundClip(std::string name, std::filesystem::path file, std::int64_t frames,
                     int channels, int sampleRate)
    : name_(std::move(name)),
      channels_(std::max(channels, 1)),
      sampleRate_(std::max(sampleRate, 1)),
      frames_(frames),
      unread_(std::move(file)) {}

std::shared_ptr<SoundClip> SoundClip::loadWav(const std::filesystem::path& file, bool decode) {
  // The header alone is tried first. If it cannot be read, SDL loads the file below, and without
  // decode just its length and format are kept.
  if (!decode)
    if (const auto header = WavHeader::read(file))
      return std::shared_ptr<SoundClip>(new SoundClip(file.stem().string(), file, header->frames,
                                                      std::clamp(header->channels, 1, kMaxChannels),
                                                      header->sampleRate));
  auto wav = readWav(file, decode);
  if (!wav) return nullptr;
  if (!decode)
    return std::shared_ptr<SoundClip>(
        new SoundClip(file.stem().string(), file, wav->frames, wav->channels, wav->sampleRate));
  return std::make_shared<SoundClip>(file.stem().string(), std::move(wav->samples), wav->channels,
                                     wav->sampleRate);
}

void SoundClip::prepare() const {
  if (unread_.empty()) return;
  // Threads that arrive together wait here until one has read the file. A failed read returns
  // normally, so it counts as done and is not tried again.
  std::call_once(read_, [this] {
    auto wav = readWav(unread_, true);
    // Samples are taken only if their length matches the one given out at load time, so frames_
    // stays true for whoever has used it; otherwise samples_ stays empty.
    if (wav && wav->frames == frames_) samples_ = std::move(wav->samples);
  });
}

}  // namespace blz
