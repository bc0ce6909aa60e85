#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace blz {

// A sound loaded once and shared by every source that plays it: 16-bit samples at the file's
// own rate, one or two channels interleaved, read as sample / divisor. A clip loaded where
// nothing is mixed (headless, skipping unseen work) knows its length but reads its samples from
// the file only when a mix first needs them. Otherwise immutable, so the mixing thread reads it
// unguarded.
class SoundClip {
 public:
  SoundClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate,
            float divisor = 32768.0f);
  // Float samples (sounds made in code), kept at 16 bits scaled to their peak.
  SoundClip(std::string name, const std::vector<float>& samples, int channels, int sampleRate);

  // Reads a WAV file (any format SDL reads); null, with a log line, when it cannot. With
  // `decode` false only the length is kept until samples are asked for.
  static std::shared_ptr<SoundClip> loadWav(const std::filesystem::path& file, bool decode = true);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::int64_t frames() const { return frames_; }
  // Seconds at pitch 1.
  double length() const { return static_cast<double>(frames_) / sampleRate_; }
  // Reads the samples of a clip loaded without them; a mix calls it before sample().
  void prepare() const;
  // One channel of one frame; channel 1 of a mono clip reads channel 0.
  float sample(std::int64_t frame, int channel) const {
    auto index = static_cast<std::size_t>(frame * channels_ + (channel % channels_));
    return index < samples_.size() ? samples_[index] / divisor_ : 0.0f;
  }

 private:
  SoundClip(std::string name, std::filesystem::path file, std::int64_t frames, int channels,
            int sampleRate);

  std::string name_;
  mutable std::vector<std::int16_t> samples_;
  int channels_;
  int sampleRate_;
  std::int64_t frames_;
  float divisor_ = 32768.0f;
  std::filesystem::path unread_;  // the file still to read the samples from, if any
  mutable std::once_flag read_;
};

}  // namespace blz
