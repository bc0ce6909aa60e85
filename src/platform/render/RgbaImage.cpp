/*
 * Converts between float colours and a byte buffer of four channels a pixel, and between that
 * buffer and PNG files. Rows follow one another without padding, so access, flipping and encoding
 * all work out their offsets from the width. Writing encodes in memory before it touches the disk.
 */
#include "platform/render/RgbaImage.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>

namespace blz {
namespace {

// Clamps first, so 1.2 gives 255; rounding, not truncating, lets a byte survive pixel() and
// setPixel() unchanged.
std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

RgbaImage::RgbaImage(int w, int h, Color fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) setPixel(x, y, fill);
}

Color RgbaImage::pixel(int x, int y) const {
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void RgbaImage::setPixel(int x, int y, Color color) {
  std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  p[0] = toByte(color.r);
  p[1] = toByte(color.g);
  p[2] = toByte(color.b);
  p[3] = toByte(color.a);
}

// Alpha is ignored, and a picture without pixels counts as black.
bool RgbaImage::allBlack() const {
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
    if (pixels[i] != 0 || pixels[i + 1] != 0 || pixels[i + 2] != 0) return false;
  return true;
}

void RgbaImage::flipVertically() {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Of five rows, 0 swaps with 4 and 1 with 3; the middle one stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                     pixels.begin() + (height - 1 - y) * row);
  ++revision;
}

std::optional<RgbaImage> RgbaImage::loadPng(const std::filesystem::path& file, std::string* error) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
    return std::nullopt;
  }
  RgbaImage image;
  image.width = w;
  image.height = h;
  // Four bytes a pixel because the load asked for four channels; `channels` only reports what the
  // file had.
  image.pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return image;
}

bool RgbaImage::writePng(const std::filesystem::path& file) const {
  if (empty()) return false;
  std::string png;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4))
    return false;
  // stb's own file writer does not check its writes: a full disk would pass for a picture.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  // Closing flushes what is still buffered, so the stream's state is read after it to catch a late
  // write error.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace blz
