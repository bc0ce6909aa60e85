/*
 * Turns mono float samples into a WAV file: a 44-byte header, then the samples, with multi-byte
 * numbers written low byte first through put16 and put32. The sizes come from the sample count
 * before anything is written, so the header is never revisited.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace soundgen {

namespace {

void put16(std::ofstream& out, std::uint16_t v) {
  char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void writeWav(const std::filesystem::path& file, const std::vector<float>& samples,
              int sampleRate) {
  std::ofstream out(file, std::ios::binary);
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts the bytes after this field: 36 of header plus the data, so two samples give 40.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate * 2));
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  for (float s : samples) {
    // Clamping first keeps the cast in range; 1.0 becomes 32767 and -1.0 becomes -32767.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    put16(out, static_cast<std::uint16_t>(v));
  }
  if (!out) throw std::runtime_error(file.string() + ": write failed");
}

}  // namespace soundgen
