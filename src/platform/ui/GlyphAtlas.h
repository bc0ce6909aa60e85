#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <tuple>

#include "platform/ui/UiImage.h"

namespace blz {

enum class FontStyle { Regular, Bold };

// One rasterised glyph: where it lies in the atlas (pixels), where its bitmap sits against the
// pen on the baseline (bearing: right and up, pixels) and how far the pen moves.
struct Glyph {
  int atlasX = 0, atlasY = 0, width = 0, height = 0;
  int bearingX = 0, bearingY = 0;
  float advance = 0;
};

struct FontMetrics {
  float ascender = 0;    // baseline to the top of the tallest glyphs, pixels
  float lineHeight = 0;  // baseline to baseline
};

// DejaVu Sans and DejaVu Sans Bold rasterised with FreeType, on demand, into one growing RGBA
// atlas (white, the glyph's coverage as alpha, premultiplied). Glyphs are cached per style,
// pixel size and code point; the atlas grows taller when full, which moves every glyph's uv
// (pixel positions stay), so whoever made uvs before a growth makes them again.
// A font that cannot be opened is logged once and draws nothing.
class GlyphAtlas {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kMaxPixelSize = 256;

  explicit GlyphAtlas(const std::filesystem::path& regular = kRegularFont,
                      const std::filesystem::path& bold = kBoldFont);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Sizes are clamped to 1..kMaxPixelSize.
  const Glyph& glyph(FontStyle style, int pixelSize, char32_t codePoint);
  float kerning(FontStyle style, int pixelSize, char32_t left, char32_t right);
  FontMetrics metrics(FontStyle style, int pixelSize);

  // Empty until the first glyph, kerning or metrics asked for.
  const UiImage& image() const { return image_; }

 private:
  static constexpr int kAtlasSize = 512;

  struct Face;
  void open();
  Face* select(FontStyle style, int pixelSize);
  Glyph rasterize(Face& face, char32_t codePoint);
  bool reserve(int width, int height, int& x, int& y);
  void grow();

  std::filesystem::path files_[2];
  bool opened_ = false;
  void* library_ = nullptr;  // FT_Library, kept out of this header
  Face* faces_[2] = {nullptr, nullptr};
  std::map<std::tuple<int, int, char32_t>, Glyph> glyphs_;
  UiImage image_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
};

}  // namespace blz
