#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace blz {

// A UTF-8 label drawn in its element's rectangle. Sizes are in reference pixels; the glyphs
// are rasterised at the size they appear on screen, so text stays sharp at any resolution.
// Texts are not hit targets unless asked: a label on a button passes its press to the button.
class Text : public Graphic {
 public:
  Text() { hitTarget = false; }

  FontStyle font = FontStyle::Regular;
  int fontSize = 24;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  bool wrap = true;
  bool shrinkToFit = false;
  int minFontSize = 10;
  float lineSpacing = 1;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  // The text laid out in a box of `box` screen pixels at `canvasScale` screen pixels per
  // reference pixel; kept until the text, style, box or atlas changes.
  const LaidOutText& layout(GlyphAtlas& atlas, float canvasScale, glm::vec2 box);
  // Lines of the last layout (0 before the text was first laid out or drawn).
  int lineCount() const { return laidOut_.lineCount; }

 private:
  friend void registerUiTypes();
  TextStyle styleAt(float canvasScale) const;

  std::string text_;
  struct Key {
    std::string text;
    TextStyle style;
    glm::vec2 box{-1};
    const GlyphAtlas* atlas = nullptr;
  };
  Key key_;
  LaidOutText laidOut_;
};

}  // namespace blz
