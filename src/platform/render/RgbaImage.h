#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace blz {

// An RGBA8 picture in memory, top row first. `revision` counts changes of the pixels, so
// whoever uploads it to the GPU can tell when to upload again.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint64_t revision = 0;

  RgbaImage() = default;
  RgbaImage(int w, int h, Color fill = {0, 0, 0, 0});

  bool empty() const { return width <= 0 || height <= 0; }
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color color);
  void flipVertically();
  // True when no pixel has any red, green or blue.
  bool allBlack() const;

  // The picture in a PNG file, or nothing (and the reason in `error`).
  static std::optional<RgbaImage> loadPng(const std::filesystem::path& file,
                                          std::string* error = nullptr);
  // Writes the picture as PNG; false when the file cannot be written.
  bool writePng(const std::filesystem::path& file) const;
};

}  // namespace blz
