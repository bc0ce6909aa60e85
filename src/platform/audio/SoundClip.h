#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace blz {

// A sound loaded once and shared by every source that plays it: float samples at the file's own
// rate, one or two channels interleaved. Immutable, so the mixing thread reads it unguarded.
class SoundClip {
 public:
  SoundClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

  // Reads a WAV file (any format SDL reads); null, with a log line, when it cannot.
  static std::shared_ptr<SoundClip> loadWav(const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::int64_t frames() const { return frames_; }
  // Seconds at pitch 1.
  double length() const { return static_cast<double>(frames_) / sampleRate_; }
  // One channel of one frame; channel 1 of a mono clip reads channel 0.
  float sample(std::int64_t frame, int channel) const {
    return samples_[static_cast<std::size_t>(frame * channels_ + (channel % channels_))];
  }

 private:
  std::string name_;
  std::vector<float> samples_;
  int channels_;
  int sampleRate_;
  std::int64_t frames_;
};

}  // namespace blz
