#pragma once

#include <cstdint>
#include <vector>

namespace blz {

// A CPU-side RGBA8 picture the UI draws from: a sprite, a built-in shape or the glyph atlas.
// Pixels are premultiplied by alpha, row-major, the top row first (so v = 0 is the top edge).
// Whoever changes the pixels or the size calls markChanged(); a renderer keeps one GPU texture
// per `id` and uploads again whenever `revision` differs from the one it uploaded.
struct UiImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
  std::uint64_t revision = 1;
  std::uint64_t id = nextId();  // stable for the image's life, never reused

  UiImage() = default;
  UiImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
  // Copies are new images with their own id.
  UiImage(const UiImage& other) : width(other.width), height(other.height), pixels(other.pixels) {}
  UiImage& operator=(const UiImage& other) {
    width = other.width;
    height = other.height;
    pixels = other.pixels;
    markChanged();
    return *this;
  }

  void markChanged() { ++revision; }
  std::uint8_t* pixel(int x, int y) {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }
  const std::uint8_t* pixel(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }

 private:
  static std::uint64_t nextId() {
    static std::uint64_t counter = 0;
    return ++counter;
  }
};

}  // namespace blz
