/*
 * Breaks text into lines and positions each glyph inside a box. The text is decoded and normalised
 * once, then laid out at the requested size; if it must shrink, whole layouts are repeated at
 * other sizes until the largest fitting one is found. Each attempt first breaks the paragraphs
 * into index ranges, then measures, aligns and places each line, with all advances and kerning
 * coming from the glyph atlas.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Utf8.h"

namespace blz {
namespace {

// Half-open range of indices into the decoded text, not into the UTF-8 bytes.
struct LineRange {
  std::size_t begin, end;
};

// Measures and breaks text at one style and size.
class LineBreaker {
 public:
  LineBreaker(GlyphAtlas& atlas, const TextStyle& style, int pixelSize)
      : atlas_(atlas), style_(style), size_(pixelSize) {}

  // A previous of 0 means the start of a line, where there is nothing to kern against.
  float advance(char32_t previous, char32_t c) {
    const float kern = previous ? atlas_.kerning(style_.font, size_, previous, c) : 0;
    return kern + atlas_.glyph(style_.font, size_, c).advance;
  }

  // The width of [begin, end) without its trailing spaces.
  float measure(const std::u32string& text, LineRange line) {
    while (line.end > line.begin && text[line.end - 1] == U' ') --line.end;
    float width = 0;
    char32_t previous = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      width += advance(previous, text[i]);
      previous = text[i];
    }
    return width;
  }

  // Appends the lines of one paragraph (no '\n' inside), wrapped to `maxWidth` when asked.
  void breakParagraph(const std::u32string& text, LineRange paragraph, float maxWidth,
                      std::vector<LineRange>& lines) {
    std::size_t lineStart = paragraph.begin, lastSpace = SIZE_MAX, i = paragraph.begin;
    float width = 0;
    char32_t previous = 0;
    while (i < paragraph.end) {
      const char32_t c = text[i];
      const float w = advance(previous, c);
      // A space never forces a break, and a line takes at least one character, so a box narrower
      // than a letter still makes progress.
      if (style_.wrap && c != U' ' && width + w > maxWidth && i > lineStart) {
        // Break at the last space of the line, else between letters of an overlong word.
        const std::size_t end = lastSpace != SIZE_MAX ? lastSpace : i;
        lines.push_back({lineStart, end});
        // Scanning resumes after the space, so the word carried over is measured again. With "ab
        // cd", 10 pixels a character and a limit of 35, the c reaches 40: the line is [0, 2) and
        // the next starts at 3.
        i = lineStart = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
        lastSpace = SIZE_MAX;
        width = 0;
        previous = 0;
        continue;
      }
      if (c == U' ') lastSpace = i;
      width += w;
      previous = c;
      ++i;
    }
    // An empty paragraph adds an empty line too, so blank lines keep their height.
    lines.push_back({lineStart, paragraph.end});
  }

 private:
  GlyphAtlas& atlas_;
  const TextStyle& style_;
  int size_;
};

std::u32string normalised(std::string_view utf8) {
  std::u32string text = decodeUtf8(utf8);
  // Leaves a CRLF pair as a single line break.
  std::erase(text, U'\r');
  std::replace(text.begin(), text.end(), U'\t', U' ');
  return text;
}

// Free space is negative when the text overflows; centring then spills equally over both sides.
float alignOffset(float free, int alignment) {
  return alignment == 0 ? 0 : alignment == 1 ? free / 2 : free;
}

bool fits(const LaidOutText& laid, glm::vec2 box) {
  return laid.extent.x <= box.x + 0.5f && laid.extent.y <= box.y + 0.5f;
}

}  // namespace

LaidOutText TextLayout::layout(GlyphAtlas& atlas, std::string_view utf8, const TextStyle& style,
                               glm::vec2 box) {
  const std::u32string text = normalised(utf8);
  const int size = std::clamp(style.pixelSize, 1, GlyphAtlas::kMaxPixelSize);
  LaidOutText full = layoutAtSize(atlas, text, style, size, box);
  // Capped at the requested size, so a larger minimum cannot enlarge the text.
  const int smallest = std::clamp(style.minPixelSize, 1, size);
  if (!style.shrinkToFit || fits(full, box) || smallest == size) return full;
  // The largest size that fits, by bisection; the smallest allowed when none does.
  int low = smallest, high = size - 1;
  LaidOutText best = layoutAtSize(atlas, text, style, smallest, box);
  while (low < high) {
    // Rounds up so the loop ends: with low 22 and high 23, rounding down would try 22 forever.
    const int middle = (low + high + 1) / 2;
    LaidOutText attempt = layoutAtSize(atlas, text, style, middle, box);
    if (fits(attempt, box)) {
      low = middle;
      best = std::move(attempt);
    } else {
      high = middle - 1;
    }
  }
  return best;
}

LaidOutText TextLayout::layoutAtSize(GlyphAtlas& atlas, const std::u32string& text,
                                     const TextStyle& style, int pixelSize, glm::vec2 box) {
  LineBreaker breaker(atlas, style, pixelSize);
  std::vector<LineRange> lines;
  if (!text.empty()) {
    std::size_t start = 0;
    // Runs one step past the end to close the last paragraph, which has no newline after it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != U'\n') continue;
      breaker.breakParagraph(text, {start, i}, box.x, lines);
      start = i + 1;
    }
  }

  LaidOutText out;
  out.pixelSize = pixelSize;
  out.lineCount = static_cast<int>(lines.size());
  const FontMetrics metrics = atlas.metrics(style.font, pixelSize);
  const float lineHeight = metrics.lineHeight * style.lineSpacing;
  out.extent.y = lineHeight * static_cast<float>(lines.size());
  const float top = alignOffset(box.y - out.extent.y, static_cast<int>(style.vertical));
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const float width = breaker.measure(text, lines[k]);
    out.extent.x = std::max(out.extent.x, width);
    float pen = alignOffset(box.x - width, static_cast<int>(style.horizontal));
    // Whole-pixel baselines keep the glyph bitmaps on the pixel grid.
    const float baseline = std::round(top + metrics.ascender + lineHeight * static_cast<float>(k));
    char32_t previous = 0;
    for (std::size_t i = lines[k].begin; i < lines[k].end; ++i) {
      const char32_t c = text[i];
      if (previous) pen += atlas.kerning(style.font, pixelSize, previous, c);
      const Glyph& glyph = atlas.glyph(style.font, pixelSize, c);
      // Glyphs without a bitmap are not emitted but still move the pen, which keeps its fraction;
      // only the drawn position is rounded, so rounding errors do not add up.
      if (glyph.width > 0)
        out.glyphs.push_back({{std::round(pen) + static_cast<float>(glyph.bearingX),
                               baseline - static_cast<float>(glyph.bearingY)},
                              glyph});
      pen += glyph.advance;
      previous = c;
    }
  }
  return out;
}

}  // namespace blz
