#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace blz {

// What a plain WAV file holds, read from its chunk headers without reading its samples: where
// nothing is mixed (headless) a clip needs only its length, and the whole file (megabytes of
// music) need not be read nor SDL loaded for it.
struct WavHeader {
  int channels = 0;
  int sampleRate = 0;
  std::int64_t frames = 0;

  // The header of an integer PCM or 32-bit float file whose chunks are whole; nothing for any
  // other file (compressed formats, extensible headers, a cut-off file), which SDL reads.
  static std::optional<WavHeader> read(const std::filesystem::path& file);
};

}  // namespace blz
