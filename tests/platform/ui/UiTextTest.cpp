/*
 * Follows text from bytes to the screen: decoding UTF-8, breaking and placing lines, building
 * quads and storing glyphs in the atlas. The layout tests call the layout directly with an atlas
 * of their own and need no engine. Box widths are measured from the font itself, so the expected
 * line counts hold without fixed pixel widths. The draw list test goes through the engine and
 * checks that the quads point at real glyph pixels.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace blz::testing {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // The natural width of a text on one line. Without wrapping and in a huge box, nothing limits
  // the extent. It uses the default size, so it only suits tests that keep that size.
  float widthOf(std::string_view text) {
    TextStyle style;
    style.wrap = false;
    return TextLayout::layout(atlas, text, style, {1e6f, 1e6f}).extent.x;
  }
  GlyphAtlas atlas;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndLineBreaks) {
  const float phrase = widthOf("Fire truck");
  struct Case {
    const char* text;
    bool wrap;
    int lines;
  };
  // The box holds two words and a pixel to spare, so seven words need four lines. Empty text has
  // no line at all, yet the empty line between two breaks counts. Spaces before a break neither
  // widen the line nor start another.
  const Case cases[] = {
      {"", true, 0},
      {"Fire truck", true, 1},
      {"Fire truck fire truck", true, 2},
      {"Fire truck fire truck", false, 1},
      {"Fire truck  \nfire truck", true, 2},
      {"Fire\n\ntruck", true, 3},
      {"Fire truck fire truck fire truck fire", true, 4},
  };
  for (const Case& c : cases) {
    TextStyle style;
    style.wrap = c.wrap;
    const LaidOutText laid = TextLayout::layout(atlas, c.text, style, {phrase + 1, 500});
    EXPECT_EQ(laid.lineCount, c.lines) << '"' << c.text << '"';
    // Unwrapped text may run past the box, so the width limit is checked only for the wrapped
    // cases.
    if (c.wrap) {
      EXPECT_LE(laid.extent.x, phrase + 1) << '"' << c.text << '"';
    }
  }
}

TEST_F(TextLayoutTest, OverlongWordBreaksBetweenLetters) {
  const float box = widthOf("Fire");
  TextStyle style;
  const LaidOutText laid = TextLayout::layout(atlas, "Firefighters", style, {box, 500});
  // Twelve letters in a box as wide as four of them. The exact count depends on the letter widths,
  // hence a lower bound.
  EXPECT_GE(laid.lineCount, 3);
  EXPECT_LE(laid.extent.x, box);
  EXPECT_EQ(laid.glyphs.size(), 12u) << "no letter lost";
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
  TextStyle style;
  style.pixelSize = 40;
  style.shrinkToFit = true;
  style.minPixelSize = 8;
  const glm::vec2 box{200, 60};
  const LaidOutText laid = TextLayout::layout(atlas, "The fire is out, well done!", style, box);
  EXPECT_LT(laid.pixelSize, 40);
  EXPECT_LE(laid.extent.y, box.y);
  // One pixel larger and with fitting turned off, the same text must be too tall. Without this
  // check, any needlessly small size would pass.
  style.pixelSize = laid.pixelSize + 1;
  style.shrinkToFit = false;
  EXPECT_GT(TextLayout::layout(atlas, "The fire is out, well done!", style, box).extent.y, box.y)
      << "the largest size that fits was chosen";
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
  TextStyle style;
  style.horizontal = HorizontalAlignment::Right;
  style.vertical = VerticalAlignment::Bottom;
  const LaidOutText laid = TextLayout::layout(atlas, "Go", style, {300, 100});
  ASSERT_EQ(laid.glyphs.size(), 2u);
  const PlacedGlyph& last = laid.glyphs.back();
  // The tolerance is there because a glyph's bitmap can end a little before the space reserved for
  // the letter.
  EXPECT_NEAR(last.topLeft.x + static_cast<float>(last.glyph.width), 300, 4);
  EXPECT_GT(laid.glyphs.front().topLeft.y, 60);
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
  EXPECT_EQ(decodeUtf8("Caf\xC3\xA9 \xE2\x82\xAC"), U"Café €");
  // The literal is split because a hex escape takes in as many hex digits as follow: "\xFFb" would
  // be read as one escape and not as a byte and a letter.
  EXPECT_EQ(decodeUtf8("a\xFF"
                       "b"),
            U"a\uFFFDb");
  EXPECT_EQ(decodeUtf8("\xC3"), U"\uFFFD") << "cut short";
  // These two bytes would be a needlessly long form of "/". Each byte gets its own replacement
  // character.
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
  EXPECT_EQ(decodeUtf8("\xF0\x9F\x94\xA5"), U"\U0001F525");
}

class UiDrawListTest : public UiTest {};

TEST_F(UiDrawListTest, TextQuadsFollowTheirBackgroundInsideTheRectangle) {
  SceneObject& canvas = engine.createObject("Canvas");
  canvas.addComponent<Canvas>();
  SceneObject& label = engine.createObject("Label", &canvas);
  // Centred on a 1280x720 screen this spans x from 490 to 790 and y from 320, which are the bounds
  // checked below.
  label.addComponent<RectLayout>().size = {300, 80};
  label.addComponent<Image>().color = {0, 0, 1, 0.5f};
  auto& text = label.addComponent<Text>();
  // The é takes two bytes in UTF-8, so one quad per letter also shows that the text was decoded
  // and not drawn byte by byte.
  text.setText("Héllo");
  text.color = {1, 0, 0, 1};

  engine.runFrame();  // headless frames build the list
  const UiDrawList& list = ui().drawList();
  ASSERT_EQ(list.quads.size(), 6u) << "the background and five letters";
  EXPECT_EQ(list.quads[0].texture, nullptr);
  // Blue 1 times alpha 0.5.
  EXPECT_FLOAT_EQ(list.quads[0].color.b, 0.5f) << "premultiplied";
  const UiImage& atlas = ui().glyphs().image();
  for (std::size_t i = 1; i < list.quads.size(); ++i) {
    const UiQuad& q = list.quads[i];
    EXPECT_EQ(q.texture, &atlas);
    EXPECT_GE(q.corners[0].x, 490);
    EXPECT_LE(q.corners[2].x, 790);
    EXPECT_GE(q.corners[0].y, 320);
    // The atlas holds the glyph where the quad's uvs point.
    int covered = 0;
    // Turns the quad's opposite uv corners back into atlas pixels and adds up their alpha. A sum
    // of zero would mean that the quad shows an empty part of the atlas.
    for (int y = static_cast<int>(q.uvs[0].y * atlas.height); y < q.uvs[2].y * atlas.height; ++y)
      for (int x = static_cast<int>(q.uvs[0].x * atlas.width); x < q.uvs[2].x * atlas.width; ++x)
        covered += atlas.pixel(x, y)[3];
    EXPECT_GT(covered, 0) << "glyph " << i;
  }
  EXPECT_EQ(text.lineCount(), 1);
}

}  // namespace
}  // namespace blz::testing

namespace blz::testing {
namespace {

TEST(GlyphAtlasTest, GrowingKeepsEarlierGlyphsAndTheImageIdentity) {
  GlyphAtlas atlas;
  const Glyph first = atlas.glyph(FontStyle::Bold, 200, U'A');
  // Copies a glyph's alpha values out of the atlas, so they can be compared after the image has
  // grown.
  auto pixelsOf = [&](const Glyph& g) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        out.push_back(atlas.image().pixel(g.atlasX + x, g.atlasY + y)[3]);
    return out;
  };
  const std::vector<std::uint8_t> before = pixelsOf(first);
  const std::uint64_t id = atlas.image().id, revision = atlas.image().revision;
  // Twenty-five more large letters, enough to push the atlas beyond a height of 512.
  for (char32_t c = U'B'; c <= U'Z'; ++c) atlas.glyph(FontStyle::Bold, 200, c);

  EXPECT_GT(atlas.image().height, 512);
  EXPECT_EQ(atlas.image().id, id);
  // The id stays while the revision rises: it is still the same image, but its pixels have
  // changed.
  EXPECT_GT(atlas.image().revision, revision);
  EXPECT_EQ(pixelsOf(atlas.glyph(FontStyle::Bold, 200, U'A')), before);
}

}  // namespace
}  // namespace blz::testing
