#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace blz {

struct UiImage;

// One GPU texture holding every UI picture side by side (sprites, shapes, the glyph atlas), so
// the whole UI can be drawn with one texture bound. Pictures are packed in shelves with a
// one-pixel border copied from their edges (no bleeding under linear filtering), uploaded
// when first seen and again when their revision changes. When the atlas is full it starts
// over empty; the caller then places this frame's pictures again.
class UiAtlas {
 public:
  static constexpr int kSize = 2048;

  // Where a picture's uv (0..1 over the picture) lands in the atlas: offset + uv * scale.
  struct Placement {
    glm::vec2 offset{0};
    glm::vec2 scale{1};
  };

  UiAtlas();
  ~UiAtlas();
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;

  GLuint texture() const { return texture_; }
  // The picture's place, uploading it if needed; none when it is too large for the atlas or
  // the atlas is full (see clear).
  std::optional<Placement> place(const UiImage& image);
  // Empties the atlas; every picture is uploaded again when next placed.
  void clear();
  // How many times the atlas filled up and started over.
  int restarts() const { return restarts_; }

 private:
  struct Region {
    int x = 0, y = 0, width = 0, height = 0;  // the picture's own pixels, inside the border
    std::uint64_t revision = 0;
  };
  std::optional<Region> allocate(int width, int height);
  void upload(const UiImage& image, const Region& region);

  GLuint texture_ = 0;
  std::unordered_map<std::uint64_t, Region> regions_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  int restarts_ = 0;
  std::vector<std::uint8_t> scratch_;
};

}  // namespace blz
