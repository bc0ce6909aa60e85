#include "UiFixture.h"

#include "platform/ui/Slider.h"

namespace blz::testing {
namespace {

class UiPointerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    loadMenu();
  }
};

TEST_F(UiPointerTest, TopmostHitTargetTakesThePointer) {
  // Upper is drawn after Lower at the same place; the glass pane over Play lets hits through.
  EXPECT_EQ(ui().elementAt(centreOf("Canvas/Upper")), &object("Canvas/Upper"));
  EXPECT_EQ(ui().elementAt(centreOf("Canvas/Play")), &object("Canvas/Play"));
  EXPECT_EQ(ui().elementAt({640, 40}), nullptr);

  EXPECT_TRUE(ui().click(object("Canvas/Upper")));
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
  object("Canvas/Hidden").setLocalScale({1, 1, 1});
  EXPECT_TRUE(ui().click(object("Canvas/Hidden")));
  EXPECT_EQ(receiver().clicks, 1);
}

TEST_F(UiPointerTest, InjectedTapClicksAndIsKeptFromTheWorld) {
  input().injectTap(centreOf("Canvas/Play/Label"));
  engine.runFrame();
  EXPECT_EQ(receiver().clicks, 1) << "the label passes the press to its button";
  EXPECT_TRUE(input().pointerConsumedByUi());

  input().injectTap({640, 40});
  engine.runFrame();
  EXPECT_EQ(receiver().clicks, 1);
  EXPECT_FALSE(input().pointerConsumedByUi()) << "a tap on empty screen belongs to the world";

  // Pressed on a button, released elsewhere: no click.
  input().injectPointer(centreOf("Canvas/Play"), true);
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
  input().injectPointerMove({rect.x + rect.width * 2, y});
  engine.runFrame();
  input().injectPointer({rect.x + rect.width * 2, y}, false);
  engine.runFrame();

  EXPECT_EQ(receiver().volumes, (std::vector<float>{3, 10}));
  EXPECT_FLOAT_EQ(component<RectLayout>("Canvas/Volume/Fill").anchorMax.x, 1.0f);
}

}  // namespace
}  // namespace blz::testing
