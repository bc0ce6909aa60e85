/*
 * Tests how the stored demo preference decides between the demo and the game, and how the demo's
 * steps and pages lead to the value that ends it. The fixture loads the scene on an empty store,
 * and a test then calls the controller or the pages directly, as the buttons would. A changed
 * preference shows in the scene only after a reload, so tests load again and run a few frames
 * before looking.
 */
#include <gtest/gtest.h>

#include "common/PreferenceKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tutorial/Demo.h"
#include "tutorial/DemoController.h"
#include "tutorial/register_tutorial.h"

namespace game {
namespace {

// The reduced scene of tests/tutorial/fixtures, the only one of its build list.
class DemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blz::Log::setEcho(false);
    // Types and preferences come before the load, since the scene's objects are built from the
    // first and read the second.
    registerTutorialTypes();
    engine.setService<blz::PreferenceStore>(&prefs);
    engine.loadSceneNow("Demo");
    engine.runFrames(2);  // the switch's first frame, then the demo's
  }
  // A path that finds nothing counts as inactive, so a false result does not show that the object
  // exists.
  bool active(std::string_view path) const {
    const blz::SceneObject* found = engine.find(path);
    return found && found->activeInScene();
  }
  // Looked up on every call, because a reload replaces the controller and a kept reference would
  // point at the old one.
  DemoController& controller() { return *DemoController::instance.get(); }

  blz::Engine engine{
      {.contentDir = std::filesystem::path(BLZ_SOURCE_DIR) / "tests/tutorial/fixtures",
       .buildList = {"Demo"}}};
  blz::PreferenceStore prefs;
};

TEST_F(DemoTest, AFreshInstallPlaysTheDemoAndNextRestartsIntoTheGameForGood) {
  EXPECT_TRUE(active("DemoGame"));
  EXPECT_FALSE(active("ActualGame"));
  EXPECT_TRUE(active("DemoGame/Hud"));
  engine.runFor(2.9);
  EXPECT_FALSE(active("DemoGame/Tap"));
  engine.runFor(0.2);
  EXPECT_TRUE(active("DemoGame/Tap")) << "offered 3 s in";

  controller().HereYouGoCall();
  controller().HereYouGoCall();  // twice: the second completion changes nothing
  engine.runFor(1.1);
  EXPECT_TRUE(active("DemoGame/Popup"));
  EXPECT_FALSE(active("DemoGame/Hud"));
  EXPECT_FALSE(active("DemoGame/Tap"));

  controller().RetryBtn();
  engine.runFrames(3);  // the load, the switch, the demo's first frame
  // Retry leaves the preference at 0, which is why the reload chooses the demo again.
  EXPECT_EQ(prefs.readInt(game::keys::kDemo), 0);
  EXPECT_TRUE(active("DemoGame")) << "retry starts the demo again";
  EXPECT_FALSE(active("DemoGame/Popup"));

  controller().CameraSwipe();
  // Checked without running a frame: the swipe opens the popup within the call itself.
  EXPECT_TRUE(active("DemoGame/Popup"));
  EXPECT_FALSE(active("DemoGame/Swipe"));
  controller().NextBtn();
  engine.runFrames(2);
  EXPECT_EQ(prefs.readInt(game::keys::kDemo), 1);
  EXPECT_TRUE(active("ActualGame"));
  EXPECT_FALSE(active("DemoGame"));
  // Stands for a later start of the program: the same store, with the scene loaded afresh.
  engine.loadScene(0);
  engine.runFrames(2);
  EXPECT_TRUE(active("ActualGame")) << "every later start goes straight to the game";
}

TEST_F(DemoTest, ThreePagesShowOneAfterAnotherAndTheCallAfterTheLastClosesThem) {
  auto& demo = *engine.find("DemoGame/Controller")->component<Demo>();
  EXPECT_TRUE(active("DemoGame/Pages"));
  EXPECT_FALSE(active("DemoGame/Pages/One"));
  // The first page is still hidden after the set-up's two frames and appears by itself within this
  // time, with no call.
  engine.runFor(1.05);
  EXPECT_TRUE(active("DemoGame/Pages/One"));
  demo.OnDemo();
  EXPECT_FALSE(active("DemoGame/Pages/One"));
  EXPECT_TRUE(active("DemoGame/Pages/Two"));
  demo.OnDemo();
  EXPECT_TRUE(active("DemoGame/Pages/Three"));
  EXPECT_EQ(prefs.readInt(game::keys::kDemo), 0);
  // The third call closes the last page and stores 1; the fourth, below, must not open the pages
  // again.
  demo.OnDemo();
  EXPECT_FALSE(active("DemoGame/Pages"));
  EXPECT_EQ(prefs.readInt(game::keys::kDemo), 1) << "only after the closing call";
  demo.OnDemo();
  EXPECT_FALSE(active("DemoGame/Pages"));
}

TEST_F(DemoTest, AStoredValueThatIsNeitherStartsNeither) {
  // Neither 0, which plays the demo, nor 1, which starts the game. The set-up has already begun
  // the demo, so only the reload below acts on it.
  prefs.writeInt(game::keys::kDemo, 7);
  engine.loadScene(0);
  engine.runFrames(2);
  EXPECT_FALSE(active("ActualGame"));
  EXPECT_FALSE(active("DemoGame"));
}

}  // namespace
}  // namespace game
