/*
 * Walks a RIFF file's chunks, remembering the format until the data chunk gives the byte count
 * from which the length in frames follows. Any doubt about the file ends in an empty result.
 */
#include "platform/audio/WavHeader.h"

#include <array>
#include <cstring>
#include <fstream>

namespace blz {
namespace {

constexpr std::uint16_t kIntegerPcm = 1;
constexpr std::uint16_t kFloat = 3;

std::uint32_t little32(const unsigned char* at) {
  // The top byte is widened to unsigned first, because 128 or more shifted by 24 would not fit a
  // signed int.
  return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}
std::uint16_t little16(const unsigned char* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

struct Format {
  std::uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0;

  bool plain() const {
    const bool integer =
        tag == kIntegerPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool real = tag == kFloat && bits == 32;
    // The rate must fit the header's int. Block size must match the samples, 2 * (16 / 8) = 4 for
    // 16-bit stereo, which also keeps the later division from being by zero.
    return (integer || real) && channels > 0 && rate > 0 && rate <= INT32_MAX &&
           blockAlign == channels * (bits / 8);
  }
};

}  // namespace

std::optional<WavHeader> WavHeader::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  unsigned char riff[12];
  if (!in || error || !in.read(reinterpret_cast<char*>(riff), sizeof riff)) return std::nullopt;
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::optional<Format> format;
  std::uintmax_t at = sizeof riff;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
    const std::uint32_t length = little32(chunk + 4);
    const std::uintmax_t body = at + sizeof chunk;
    // A chunk claiming more bytes than the file has means a cut-off file; the sum is 64-bit, so a
    // huge length cannot wrap past this test.
    if (body + length > size) return std::nullopt;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fields{};
      if (length < fields.size() || !in.read(reinterpret_cast<char*>(fields.data()), 16))
        return std::nullopt;
      format = Format{.tag = little16(&fields[0]),
                      .channels = little16(&fields[2]),
                      .blockAlign = little16(&fields[12]),
                      .bits = little16(&fields[14]),
                      .rate = little32(&fields[4])};
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format chunk has to come before the data.
      if (!format || !format->plain()) return std::nullopt;
      // 176400 bytes in blocks of 4 make 44100 frames; a partial last frame is dropped.
      return WavHeader{.channels = format->channels,
                       .sampleRate = static_cast<int>(format->rate),
                       .frames = length / format->blockAlign};
    }
    // Chunks are padded to an even length.
    at = body + length + (length & 1);
    // Seeking from the file's start makes it irrelevant how much of the chunk was read.
    in.seekg(static_cast<std::streamoff>(at));
  }
  return std::nullopt;
}

}  // namespace blz
