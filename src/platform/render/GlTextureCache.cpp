/*
 * Uploads CPU images as textures on demand and keeps them by image address. get() stamps the entry
 * with the current frame and uploads when the copy is new or out of date; endFrame() advances the
 * frame and evicts old entries. The built-in pictures take the same route but are exempt from
 * eviction. The GL context must be current for get(), endFrame() and destruction.
 */
#include "platform/render/GlTextureCache.h"

#include <algorithm>
#include <cmath>

namespace blz {
namespace {

constexpr std::uint64_t kUnusedFrames = 600;

// Opaque white with an alpha that falls from 1 at the centre to 0 at the rim, `hardness` of
// the radius staying fully opaque.
RgbaImage radialFalloff(int size, float hardness) {
  RgbaImage image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      // `hardness` must stay below 1, or this divides by zero. With 0.35, r = 0.8375 gives t =
      // 0.25 and a smoothed alpha of 0.15625.
      const float t = std::clamp((1 - r) / (1 - hardness), 0.0f, 1.0f);
      image.setPixel(x, y, {1, 1, 1, t * t * (3 - 2 * t)});
    }
  return image;
}

}  // namespace

GlTextureCache::GlTextureCache()
    : white_(1, 1, {1, 1, 1, 1}),
      softDot_(radialFalloff(64, 0.15f)),
      blob_(radialFalloff(64, 0.35f)) {}

GlTextureCache::~GlTextureCache() {
  for (auto& [image, entry] : entries_) glDeleteTextures(1, &entry.id);
}

GLuint GlTextureCache::get(const RgbaImage& image, bool smooth) {
  // A new entry starts with id 0, which forces the upload. `smooth` takes effect just when
  // uploading.
  Entry& entry = entries_[&image];
  entry.lastUsed = frame_;
  if (entry.id == 0 || entry.revision != image.revision || entry.width != image.width ||
      entry.height != image.height)
    upload(entry, image, smooth);
  return entry.id;
}

void GlTextureCache::upload(Entry& entry, const RgbaImage& image, bool smooth) {
  if (entry.id == 0) glGenTextures(1, &entry.id);
  entry.revision = image.revision;
  entry.width = image.width;
  entry.height = image.height;
  glBindTexture(GL_TEXTURE_2D, entry.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // An empty image becomes one transparent texel, while the entry keeps the image's real size so
  // that it is not uploaded again each time.
  if (image.empty()) {
    const std::uint8_t clear[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
  }
  // The mipmap filter below needs the full chain of levels, or the texture is incomplete.
  if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
  // Bilinear within the nearest mip level: trilinear filtering costs a software rasteriser dearly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void GlTextureCache::endFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& item) {
    const bool builtIn = item.first == &white_ || item.first == &softDot_ || item.first == &blob_;
    // A copy last used in frame 100 goes when the counter reaches 700.
    if (builtIn || frame_ - item.second.lastUsed < kUnusedFrames) return false;
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}

}  // namespace blz
