#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/GlyphAtlas.h"

namespace blz {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
  FontStyle font = FontStyle::Regular;
  int pixelSize = 24;
  float lineSpacing = 1;  // times the font's line height
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool wrap = true;          // break lines at spaces to fit the box's width
  bool shrinkToFit = false;  // shrink down to minPixelSize until the text fits the box
  int minPixelSize = 10;
  bool operator==(const TextStyle&) const = default;
};

// A glyph's bitmap placed in the box (pixels from the box's top-left) and its atlas pixels.
struct PlacedGlyph {
  glm::vec2 topLeft{0};
  Glyph glyph;
};

struct LaidOutText {
  std::vector<PlacedGlyph> glyphs;  // only glyphs with a bitmap (no spaces)
  int lineCount = 0;
  int pixelSize = 0;    // the size used, smaller than asked when best fit shrank it
  glm::vec2 extent{0};  // width of the widest line, height of all lines
};

// Breaks UTF-8 text into lines (at '\n', and at spaces when wrapping; a word wider than the
// box is broken between letters) and places its glyphs in a box of `box` pixels. Text that
// does not fit overflows the box; best fit shrinks it first.
class TextLayout {
 public:
  static LaidOutText layout(GlyphAtlas& atlas, std::string_view utf8, const TextStyle& style,
                            glm::vec2 box);

 private:
  static LaidOutText layoutAtSize(GlyphAtlas& atlas, const std::u32string& text,
                                  const TextStyle& style, int pixelSize, glm::vec2 box);
};

}  // namespace blz
