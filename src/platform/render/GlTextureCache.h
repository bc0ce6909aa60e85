#pragma once

#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/render/RgbaImage.h"

namespace blz {

// GPU copies of CPU images, made on first use and made again when the image's revision or size
// changes. Copies unused for a while are dropped. Also holds the built-in pictures: plain
// white, a soft round dot (particles) and a soft blob (shadows).
class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The GPU texture of `image`; the image must stay alive while it is in use this frame.
  GLuint get(const RgbaImage& image, bool smooth = true);
  GLuint white() { return get(white_, false); }
  GLuint softDot() { return get(softDot_); }
  GLuint blob() { return get(blob_); }
  // Drops the copies not used in the last few hundred frames.
  void endFrame();

 private:
  struct Entry {
    GLuint id = 0;
    std::uint64_t revision = 0;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };
  static void upload(Entry& entry, const RgbaImage& image, bool smooth);

  std::unordered_map<const RgbaImage*, Entry> entries_;
  std::uint64_t frame_ = 0;
  RgbaImage white_;
  RgbaImage softDot_;
  RgbaImage blob_;
};

}  // namespace blz
