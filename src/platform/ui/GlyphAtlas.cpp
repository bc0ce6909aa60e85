/*
 * Renders glyphs into one shared image and reports the measurements needed to place them. A glyph
 * request tries the cache first; on a miss it selects a face, renders through FreeType, reserves a
 * place and copies the coverage in. Requests that need a face go through select(), which opens the
 * fonts on first use and sets the size that the FreeType calls after it read. Both styles and all
 * sizes share the same packing pen, and a place once given out is not reclaimed.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/Log.h"

namespace blz {
namespace {

constexpr int kPadding = 1;
// The height doubles from 512 through 1024 and 2048, and 4096 is the last step allowed.
constexpr int kMaxAtlasHeight = 4096;

// FreeType gives these distances in 1/64 of a pixel: 96 becomes 1.5.
float fromFixed(FT_Pos value) {
  return static_cast<float>(value) / 64.0f;
}

}  // namespace

struct GlyphAtlas::Face {
  FT_Face face = nullptr;
  int pixelSize = 0;
};

GlyphAtlas::GlyphAtlas(const std::filesystem::path& regular, const std::filesystem::path& bold)
    : files_{regular, bold} {}

// The fonts and the atlas's pixels wait for the first text laid out: a headless run lays out
// none, and opening two faces and clearing a megabyte of atlas would only slow its start.
void GlyphAtlas::open() {
  if (opened_) return;
  // Set before anything can fail, so a missing font or library is reported once and not retried on
  // each request.
  opened_ = true;
  image_.width = image_.height = kAtlasSize;
  image_.pixels.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0);
  image_.markChanged();
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    Log::error("FreeType could not start: texts will not be drawn");
    return;
  }
  library_ = library;
  for (int i = 0; i < 2; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, files_[i].string().c_str(), 0, &face) != 0) {
      Log::error("cannot open the font " + files_[i].string() + ": its texts will not be drawn");
      continue;
    }
    faces_[i] = new Face{face, 0};
  }
}

GlyphAtlas::~GlyphAtlas() {
  // Faces go before the library, because closing the library also destroys the faces it still
  // owns.
  for (Face* face : faces_) {
    if (!face) continue;
    FT_Done_Face(face->face);
    delete face;
  }
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

GlyphAtlas::Face* GlyphAtlas::select(FontStyle style, int pixelSize) {
  open();
  Face* face = faces_[style == FontStyle::Bold ? 1 : 0];
  if (!face) return nullptr;
  if (face->pixelSize != pixelSize) {
    FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixelSize));
    face->pixelSize = pixelSize;
  }
  return face;
}

const Glyph& GlyphAtlas::glyph(FontStyle style, int pixelSize, char32_t codePoint) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const auto key = std::make_tuple(static_cast<int>(style), pixelSize, codePoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Face* face = select(style, pixelSize);
  // Failures are cached too, as empty glyphs. The returned reference survives later insertions,
  // since a map does not move its entries.
  return glyphs_[key] = face ? rasterize(*face, codePoint) : Glyph{};
}

Glyph GlyphAtlas::rasterize(Face& face, char32_t codePoint) {
  if (FT_Load_Char(face.face, codePoint, FT_LOAD_RENDER) != 0) return {};
  const FT_GlyphSlot slot = face.face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  Glyph glyph;
  glyph.advance = fromFixed(slot->advance.x);
  glyph.bearingX = slot->bitmap_left;
  glyph.bearingY = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  // A blank such as a space has an advance but no bitmap, so it takes no atlas room.
  if (glyph.width == 0 || glyph.height == 0) return glyph;
  if (!reserve(glyph.width, glyph.height, glyph.atlasX, glyph.atlasY)) {
    // The advance stays, so the letters after an undrawn one keep their positions.
    glyph.width = glyph.height = 0;
    return glyph;
  }
  for (int y = 0; y < glyph.height; ++y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x) {
      std::uint8_t* p = image_.pixel(glyph.atlasX + x, glyph.atlasY + y);
      p[0] = p[1] = p[2] = p[3] = row[x];
    }
  }
  image_.markChanged();
  return glyph;
}

// Shelf packing: glyphs fill rows left to right; a row is as tall as its tallest glyph.
bool GlyphAtlas::reserve(int width, int height, int& x, int& y) {
  if (width + 2 * kPadding > image_.width) return false;
  // In a 512 wide atlas with the pen at 500, a glyph 12 wide needs 513 with its padding and starts
  // a new row.
  if (penX_ + width + kPadding > image_.width) {
    penX_ = kPadding;
    penY_ += rowHeight_ + kPadding;
    rowHeight_ = 0;
  }
  while (penY_ + height + kPadding > image_.height) {
    if (image_.height * 2 > kMaxAtlasHeight) {
      Log::warning("the glyph atlas is full: some letters are not drawn");
      return false;
    }
    grow();
  }
  x = penX_;
  y = penY_;
  penX_ += width + kPadding;
  rowHeight_ = std::max(rowHeight_, height);
  return true;
}

void GlyphAtlas::grow() {
  image_.height *= 2;
  // The width is unchanged, so existing rows keep their offsets and the new transparent ones are
  // added below.
  image_.pixels.resize(static_cast<std::size_t>(image_.width) * image_.height * 4, 0);
  image_.markChanged();
}

float GlyphAtlas::kerning(FontStyle style, int pixelSize, char32_t left, char32_t right) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  Face* face = select(style, pixelSize);
  if (!face || !FT_HAS_KERNING(face->face)) return 0;
  FT_Vector delta{};
  FT_Get_Kerning(face->face, FT_Get_Char_Index(face->face, left),
                 FT_Get_Char_Index(face->face, right), FT_KERNING_DEFAULT, &delta);
  return fromFixed(delta.x);
}

FontMetrics GlyphAtlas::metrics(FontStyle style, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  Face* face = select(style, pixelSize);
  if (!face) return {static_cast<float>(pixelSize), static_cast<float>(pixelSize)};
  const FT_Size_Metrics& m = face->face->size->metrics;
  return {fromFixed(m.ascender), fromFixed(m.height)};
}

}  // namespace blz
