/*
 * Drives the UI as a pointer would and checks which element reacts, what its widget calls and
 * whether the world may still see the press. Some tests ask the UI directly with elementAt and
 * click. Others inject pointer events into the input and run a frame, which is when those events
 * take effect. The last fixture skips the menu scene and builds two full-screen canvases to check
 * their order.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"

namespace blz::testing {
namespace {

class UiPointerTest : public UiTest {
 protected:
  void SetUp() override {
    // The base must run first: it installs the input and UI systems.
    UiTest::SetUp();
    loadMenu();
  }
};

TEST_F(UiPointerTest, TopmostHitTargetTakesThePointer) {
  // Upper is drawn after Lower at the same place; the glass pane over Play lets hits through.
  EXPECT_EQ(ui().elementAt(centreOf("Canvas/Upper")), &object("Canvas/Upper"));
  EXPECT_EQ(ui().elementAt(centreOf("Canvas/Play")), &object("Canvas/Play"));
  // An empty spot of the menu. Other tests here use the same point as "not on the UI", so a widget
  // added there would break them too.
  EXPECT_EQ(ui().elementAt({640, 40}), nullptr);

  EXPECT_TRUE(ui().click(object("Canvas/Upper")));
  // A click is sent to the element's place on screen, not to the element itself. Upper therefore
  // receives this one as well, and its binding adds 5 a second time to make 10.
  EXPECT_FALSE(ui().click(object("Canvas/Lower"))) << "Lower is covered by Upper";
  EXPECT_EQ(receiver().total, 10) << "both clicks went to Upper";
}

TEST_F(UiPointerTest, ZeroScaleAndLockedGroupsDoNotReact) {
  // Hidden is scaled to zero: not hit at its place, and clicking it reports it is not on screen.
  EXPECT_EQ(ui().elementAt({640 - 100, 360}), nullptr);
  EXPECT_FALSE(ui().screenRect(object("Canvas/Hidden")));
  EXPECT_FALSE(ui().click(object("Canvas/Hidden")));

  // A group that is not interactable still blocks the pointer but its button does nothing.
  EXPECT_TRUE(ui().click(object("Canvas/Locked/Button")));
  EXPECT_EQ(receiver().clicks, 0);
  EXPECT_TRUE(ui().pointerConsumed());

  // Scaled back up, Hidden works.
  object("Canvas/Hidden").setScaleInParent({1, 1, 1});
  EXPECT_TRUE(ui().click(object("Canvas/Hidden")));
  EXPECT_EQ(receiver().clicks, 1);
}

TEST_F(UiPointerTest, InjectedTapClicksAndIsKeptFromTheWorld) {
  input().injectTap(centreOf("Canvas/Play/Label"));
  // One frame is enough for a whole tap, both press and release.
  engine.runFrame();
  EXPECT_EQ(receiver().clicks, 1) << "the label passes the press to its button";
  EXPECT_TRUE(input().pointerConsumedByUi());

  input().injectTap({640, 40});
  engine.runFrame();
  EXPECT_EQ(receiver().clicks, 1);
  EXPECT_FALSE(input().pointerConsumedByUi()) << "a tap on empty screen belongs to the world";

  // Pressed on a button, released elsewhere: no click.
  input().injectPointer(centreOf("Canvas/Play"), true);
  // Press and release go through separate frames, so the UI sees the button held before the
  // pointer turns up elsewhere.
  engine.runFrame();
  input().injectPointer({640, 40}, false);
  engine.runFrame();
  EXPECT_EQ(receiver().clicks, 1);
  EXPECT_TRUE(input().pointerConsumedByUi()) << "a press that began on the UI stays with it";
}

TEST_F(UiPointerTest, SliderFollowsADragAndClampsOffTheEnd) {
  const auto rect = *ui().screenRect(object("Canvas/Volume"));
  const float y = rect.y + rect.height / 2;
  input().injectPointer({rect.x + rect.width * 0.26f, y}, true);
  engine.runFrame();
  // A full width past the slider's right end. The slider keeps the drag although the pointer has
  // left its rectangle.
  input().injectPointerMove({rect.x + rect.width * 2, y});
  engine.runFrame();
  input().injectPointer({rect.x + rect.width * 2, y}, false);
  engine.runFrame();

  // Exactly two reports: the press gives 3 and the drag gives 10. The release happens at the
  // already clamped end, changes nothing and so adds no third value.
  EXPECT_EQ(receiver().volumes, (std::vector<float>{3, 10}));
  EXPECT_FLOAT_EQ(component<RectLayout>("Canvas/Volume/Fill").anchorHigh.x, 1.0f);
}

}  // namespace
}  // namespace blz::testing

namespace blz::testing {
namespace {

TEST_F(UiPointerTest, WidgetTintsFollowThePointer) {
  auto& play = component<Graphic>("Canvas/Play");
  const auto& button = component<Button>("Canvas/Play");
  engine.runFrame();
  // The colour is compared with that of Play's button, so both buttons must have the same disabled
  // colour in the scene.
  EXPECT_EQ(component<Graphic>("Canvas/Locked/Button").tint(), button.disabledColor);
  EXPECT_EQ(play.tint(), button.normalColor);

  input().injectPointerMove(centreOf("Canvas/Play"));
  engine.runFrame();
  EXPECT_EQ(play.tint(), button.highlightedColor);
  input().injectPointer(centreOf("Canvas/Play"), true);
  engine.runFrame();
  EXPECT_EQ(play.tint(), button.pressedColor);
  // The button is still held down here, and leaving it is enough to drop the pressed tint.
  input().injectPointerMove({640, 40});
  engine.runFrame();
  EXPECT_EQ(play.tint(), button.normalColor) << "dragged off while held";
}

class UiCanvasOrderTest : public UiTest {
 protected:
  Image& fullScreenImage(const char* name, int sortOrder) {
    SceneObject& canvas = engine.createObject(name);
    canvas.addComponent<Canvas>().sortOrder = sortOrder;
    SceneObject& panel = engine.createObject("Panel", &canvas);
    panel.addComponent<RectLayout>().setAnchors({0, 0}, {1, 1});
    // With anchors on all four edges, a size of zero means no inset: the panel covers the whole
    // screen.
    panel.component<RectLayout>()->size = {0, 0};
    return panel.addComponent<Image>();
  }
};

TEST_F(UiCanvasOrderTest, SortOrderDecidesDrawingAndHits) {
  // The popup is created first, so creation order alone would draw it underneath. Only its higher
  // sort order can put it on top.
  Image& popup = fullScreenImage("Popup", 1);
  Image& hud = fullScreenImage("Hud", 0);
  popup.color = {1, 0, 0, 1};
  hud.color = {0, 1, 0, 1};
  const UiDrawList& list = ui().buildDrawList();
  ASSERT_EQ(list.quads.size(), 2u);
  // Both colours are opaque, so the premultiplied colour in the quad equals the one that was set.
  EXPECT_EQ(list.quads[0].color, hud.color) << "the lower sort order is drawn first";
  EXPECT_EQ(ui().elementAt({10, 10}), &popup.object());

  // Disabling the canvas must take its contents out of drawing and of hit testing alike, or an
  // unseen popup would still swallow clicks.
  popup.object().parent()->component<Canvas>()->setEnabled(false);
  EXPECT_EQ(ui().buildDrawList().quads.size(), 1u);
  EXPECT_EQ(ui().elementAt({10, 10}), &hud.object());
}

}  // namespace
}  // namespace blz::testing
