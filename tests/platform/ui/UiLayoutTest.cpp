/*
 * Checks where elements land on screen, in pixels, for given anchors, pivots, sizes, canvas
 * scaling, scale and rotation. A helper builds a canvas, an inset panel and one element in code.
 * The tests change the layout or the screen size and ask for the rectangle again at once, without
 * running a frame in between.
 */
#include "UiFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

namespace blz::testing {
namespace {

class UiLayoutTest : public UiTest {
 protected:
  // A canvas with one element under a full-screen panel inset by 10 reference pixels.
  RectLayout& build(CanvasMatch match) {
    SceneObject& root = engine.createObject("Canvas");
    root.addComponent<Canvas>().match = match;
    SceneObject& panel = engine.createObject("Panel", &root);
    auto& panelLayout = panel.addComponent<RectLayout>();
    panelLayout.setAnchors({0, 0}, {1, 1});
    // With anchors spread over the whole parent, size is added to the anchored span: 1280 - 20
    // gives 1260 wide, which leaves 10 on either side.
    panelLayout.size = {-20, -20};
    SceneObject& element = engine.createObject("Element", &panel);
    element.addComponent<Image>();
    return element.addComponent<RectLayout>();
  }
  // The result is dereferenced unchecked, so the element must be on screen, which rules out a
  // scale of zero.
  UiPixelRect rectOf(const char* path) { return *ui().screenRect(object(path)); }
};

void expectRect(const UiPixelRect& actual, const UiPixelRect& expected, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << label;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << label;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << label;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << label;
}

TEST_F(UiLayoutTest, AnchorsAtTwoScreenSizes) {
  struct Case {
    const char* label;
    CanvasMatch match;
    // Position moves the pivot away from the anchor point, with y growing downwards. For the
    // centred case at 720p the anchor is (640, 360), the pivot lands on (650, 380), and taking off
    // half of 100x50 gives (600, 355). In the bottom strip the anchors span 1260, so a width of
    // -40 leaves 1220.
    glm::vec2 anchorLow, anchorHigh, pivot, position, size;
    UiPixelRect at720p, at1080p;  // 1280x720 and 1920x1080
  };
  // Inside the panel: (10, 10, 1260, 700) at 720p; scale 1.5 at 1080p: (15, 15, 1890, 1050).
  const Case cases[] = {
      {"centred",
       CanvasMatch::Height,
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 20},
       {100, 50},
       {600, 355, 100, 50},
       {900, 532.5f, 150, 75}},
      {"top-right corner",
       CanvasMatch::Height,
       {1, 0},
       {1, 0},
       {1, 0},
       {-10, 10},
       {100, 40},
       {1160, 20, 100, 40},
       {1740, 30, 150, 60}},
      {"bottom strip",
       CanvasMatch::Width,
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 0},
       {-40, 80},
       {30, 630, 1220, 80},
       {45, 945, 1830, 120}},
  };
  for (const Case& c : cases) {
    // The elements are looked up by path, so the canvas of the previous case has to go first, or
    // the lookup could find the old one.
    if (SceneObject* old = engine.find("Canvas")) engine.destroyNow(*old);
    RectLayout& layout = build(c.match);
    layout.setAnchors(c.anchorLow, c.anchorHigh);
    layout.pivot = c.pivot;
    layout.pivotOffset = c.position;
    layout.size = c.size;
    engine.screen() = {1280, 720};
    expectRect(rectOf("Canvas/Panel/Element"), c.at720p, std::string(c.label) + " at 720p");
    engine.screen() = {1920, 1080};
    expectRect(rectOf("Canvas/Panel/Element"), c.at1080p, std::string(c.label) + " at 1080p");
  }
}

TEST_F(UiLayoutTest, MatchChoosesTheSideThatKeepsItsReferenceSize) {
  // A wider screen than the reference: matching height keeps sizes, matching width doubles.
  engine.screen() = {2560, 720};
  // At 2560x720 the height equals the reference, so the scale is 1 and 100 stays 100. Matching the
  // width gives 2560 / 1280 = 2, and the same element becomes 200 wide.
  RectLayout& layout = build(CanvasMatch::Height);
  layout.size = {100, 40};
  EXPECT_FLOAT_EQ(rectOf("Canvas/Panel/Element").width, 100);
  object("Canvas").component<Canvas>()->match = CanvasMatch::Width;
  EXPECT_FLOAT_EQ(rectOf("Canvas/Panel/Element").width, 200);
}

TEST_F(UiLayoutTest, ScaleAndTurnAboutThePivot) {
  RectLayout& layout = build(CanvasMatch::Height);
  layout.size = {100, 50};
  SceneObject& element = object("Canvas/Panel/Element");
  // The pivot is the element's middle, at (640, 360). Doubling 100x50 around it gives 200x100
  // starting at (540, 310).
  element.setScaleInParent({2, 2, 1});
  expectRect(rectOf("Canvas/Panel/Element"), {540, 310, 200, 100}, "doubled");
  // Scale goes back to 1 so that the turn is measured alone: 100x50 becomes 50x100 about the same
  // middle.
  element.setScaleInParent({1, 1, 1});
  element.setLocalAngles({0, 0, 90});
  expectRect(rectOf("Canvas/Panel/Element"), {615, 310, 50, 100}, "a quarter turn");
  EXPECT_EQ(ui().elementAt({640, 350}), &element) << "hits follow the turned rectangle";
  // This point lies 40 to the right of the middle: inside the unturned half width of 50, but
  // outside the turned one of 25. The panel behind has no image, so nothing else is hit.
  EXPECT_EQ(ui().elementAt({680, 360}), nullptr);
}

}  // namespace
}  // namespace blz::testing
