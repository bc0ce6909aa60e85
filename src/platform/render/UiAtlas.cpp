/*
 * Packs pictures into rows of one square texture and answers where each one sits. An unknown or
 * resized picture goes through allocate and upload, one with a new revision is uploaded again over
 * its old region, and an unchanged one costs only the lookup by id. Regions are not freed singly,
 * so when a picture no longer fits, place returns none and the caller decides whether to call
 * clear.
 */
#include "platform/render/UiAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/UiImage.h"

namespace blz {
namespace {

constexpr int kBorder = 1;

}  // namespace

UiAtlas::UiAtlas() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiAtlas::~UiAtlas() {
  glDeleteTextures(1, &texture_);
}

// Only the bookkeeping is reset. The old texels stay until uploads overwrite them, and placements
// handed out earlier no longer hold.
void UiAtlas::clear() {
  regions_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++restarts_;
}

std::optional<UiAtlas::Placement> UiAtlas::place(const UiImage& image) {
  auto it = regions_.find(image.id);
  if (it == regions_.end() || it->second.width != image.width ||
      it->second.height != image.height) {
    // New, or resized (the glyph atlas grows): a fresh region; the old one stays unused until
    // the atlas starts over.
    std::optional<Region> region = allocate(image.width, image.height);
    if (!region) return std::nullopt;
    it = regions_.insert_or_assign(image.id, *region).first;
    upload(image, it->second);
  } else if (it->second.revision != image.revision) {
    upload(image, it->second);
  }
  const Region& r = it->second;
  const float size = static_cast<float>(kSize);
  return Placement{{r.x / size, r.y / size}, {r.width / size, r.height / size}};
}

std::optional<UiAtlas::Region> UiAtlas::allocate(int width, int height) {
  const int w = width + 2 * kBorder, h = height + 2 * kBorder;
  if (w > kSize || h > kSize) return std::nullopt;
  // This row has no room left, so the next one starts below its tallest picture. With shelfX_ at
  // 2000, a picture 60 wide needs 62, and 2062 is over 2048.
  if (shelfX_ + w > kSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > kSize) return std::nullopt;
  Region r{shelfX_ + kBorder, shelfY_ + kBorder, width, height, 0};
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return r;
}

void UiAtlas::upload(const UiImage& image, const Region& region) {
  // The picture with its edge pixels repeated once all round.
  const int w = image.width + 2 * kBorder, h = image.height + 2 * kBorder;
  scratch_.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Clamping makes the border read the nearest picture row: at height 10, y 0 and 1 both read
    // row 0, y 10 and 11 both read row 9. The picture must be at least 1 by 1.
    const int sy = std::clamp(y - kBorder, 0, image.height - 1);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(x - kBorder, 0, image.width - 1);
      std::memcpy(&scratch_[(static_cast<std::size_t>(y) * w + x) * 4], image.pixel(sx, sy), 4);
    }
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.x - kBorder, region.y - kBorder, w, h, GL_RGBA,
                  GL_UNSIGNED_BYTE, scratch_.data());
  // place has already inserted this entry, so the lookup adds nothing; storing the revision lets
  // the next place skip the upload.
  regions_[image.id].revision = image.revision;
}

}  // namespace blz
