/*
 * Checks what buttons, toggles and sliders do when their state changes: which bound operations
 * run, how often and with what argument. Scene bindings are observed through the receiver, and
 * handlers added in code through local counters. The slider test uses a bare object without a
 * canvas. The last test writes scenes with broken bindings and checks the wording of the load
 * error.
 */
#include "UiFixture.h"

#include <fstream>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/ScratchFolder.h"

namespace blz::testing {
namespace {

class UiWidgetsTest : public UiTest {};

TEST_F(UiWidgetsTest, ButtonBindingsWithAndWithoutArgument) {
  loadMenu();
  ui().click(object("Canvas/Play"));
  ui().click(object("Canvas/Upper"));
  EXPECT_EQ(receiver().clicks, 1);
  EXPECT_EQ(receiver().total, 5);
  // A button's further bindings run after its own, in order.
  ui().click(object("Canvas/Report"));
  // Report counts once and adds 7, so the total goes from 5 to 12.
  EXPECT_EQ(receiver().clicks, 2);
  EXPECT_EQ(receiver().total, 12);
}

TEST_F(UiWidgetsTest, ToggleHandlersRunOncePerRealChange) {
  loadMenu();
  auto& toggle = component<Toggle>("Canvas/Sound");
  int listened = 0;
  toggle.addChangeListener([&](bool) { ++listened; });
  auto& check = component<Image>("Canvas/Sound/Check");
  EXPECT_FALSE(check.enabled()) << "the checkmark shows the state from the start";

  // The toggle starts off, so this is the first change and the repeated call does nothing. The
  // click turns it off, and setting it off again is ignored.
  toggle.setIsOn(true);
  toggle.setIsOn(true);
  ui().click(object("Canvas/Sound"));  // off
  toggle.setIsOn(false);
  // Changes the state and the checkmark but runs no handler. The click that follows goes from on
  // to off, which is the third and last report.
  toggle.setIsOnQuietly(true);
  EXPECT_TRUE(check.enabled());
  ui().click(object("Canvas/Sound"));  // off

  EXPECT_EQ(receiver().flags, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(listened, 3);
}

TEST_F(UiWidgetsTest, SliderClampsAndRoundsAndNotifiesOnChange) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  // Rounding must not leave the range: with 0.5 to 3.5, the value 3.5 would round to 4, so 3 is
  // expected. The last case has its limits the wrong way round, and 0 gives 1.
  const Case cases[] = {
      {0, 10, false, 12, 10},      {0, 10, false, -1, 0},  {0, 10, false, 2.5f, 2.5f},
      {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4}, {0.5f, 3.5f, true, 0.6f, 1},
      {0.5f, 3.5f, true, 3.5f, 3}, {5, 1, false, 0, 1},
  };
  auto& slider = engine.createObject("Slider").addComponent<Slider>();
  int notified = 0;
  slider.addChangeListener([&](float) { ++notified; });
  for (const Case& c : cases) {
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.roundsToWhole = c.whole;
    slider.setValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
  }
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.setValue(10);
  // The table above and the step to 10 also notify, so the count starts again here.
  notified = 0;
  slider.setValue(100);
  slider.setValue(200);
  EXPECT_EQ(notified, 0) << "already at the maximum";
  // Clamped to 0, which is a real change from 10.
  slider.setValue(-3);
  EXPECT_EQ(notified, 1);
}

TEST_F(UiWidgetsTest, BindingToAMissingOperationFailsTheLoad) {
  struct Case {
    const char* component;
    const char* message;
  };
  // A button's single binding is named without an index, while an entry in a list adds its place,
  // such as [0]. With "Game:Receiver" the error names that component, with "Game" alone it speaks
  // of any component of the object.
  const Case cases[] = {
      {R"({"type": "Button", "onClick": {"target": "Game:Receiver", "op": "Explode"}})",
       "Canvas/Go: Button.onClick: no operation \"Explode\" on Receiver of Game"},
      {R"({"type": "Toggle", "onValueChanged": [{"target": "Game", "op": "Explode"}]})",
       "Canvas/Go: Toggle.onValueChanged: [0]: no operation \"Explode\" on any component of Game"},
      {R"({"type": "Slider", "onValueChanged": [{"target": "Game:Receiver", "op": "Add", "arg": true}]})",
       "Canvas/Go: Slider.onValueChanged: [0]: operation \"Add\" of Receiver cannot take"},
  };
  const blz::test::ScratchFolder scratch("ui");
  for (const Case& c : cases) {
    // The pointer difference is the index of the case, which gives each one a file of its own.
    const std::string file =
        (scratch / ("broken-ui-" + std::to_string(&c - cases) + ".json")).string();
    std::ofstream(file) << R"({"objects": [{"name": "Game", "components": [{"type": "Receiver"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Go", "components": [)"
                        << c.component << "]}]}]}";
    try {
      engine.loadSceneNow(file);
      // Reached only if the load did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.component << " loaded";
    } catch (const SceneLoadError& e) {
      const std::string what = e.what();
      // Finding the text at position 0 means that the message begins with the file's path.
      EXPECT_EQ(what.rfind(file + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
  // A failed load leaves nothing behind, not even the Game and Canvas objects that were valid.
  EXPECT_TRUE(engine.roots().empty());
}

}  // namespace
}  // namespace blz::testing
