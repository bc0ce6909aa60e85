/*
 * Runs the camera components in a small engine scene and checks where they stand, where they look
 * and which one is active. Each test builds a test rig, creates plain objects as targets and
 * views, runs frames or simulated seconds, then compares positions and directions. The first frame
 * matters throughout: it places a follow view and makes a switcher choose its starting camera, so
 * tests run it before changing anything. The switcher tests also read the log, the on-screen label
 * and the stored preference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "camera/CameraController.h"
#include "camera/CameraIndexChange.h"
#include "camera/SmoothFollowCamera.h"
#include "camera/SmoothLookAt.h"
#include "camera/ViewButton.h"
#include "camera/register_camera.h"
#include "common/PreferenceKeys.h"
#include "platform/core/Math.h"
#include "platform/ui/Text.h"
#include "support/TestRun.h"

namespace {

using blz::LogLevel;

// A truck and a chase view behind it.
struct CameraControllerTest : ::testing::Test {
  support::TestRun rig{{.input = true, .render = true}};
  blz::SceneObject& target = rig.engine.createObject("Truck");
  blz::SceneObject& view = rig.engine.createObject("View");
  // Members are initialised in the order they are declared, so the engine, the truck and the view
  // must stay above this one, because addChase() uses them.
  game::CameraController& chase = addChase();

  game::CameraController& addChase() {
    auto& c = view.addComponent<game::CameraController>();
    c.target = blz::Ref<blz::SceneObject>(target);
    return c;
  }
};

TEST_F(CameraControllerTest, InWorldAxesSettlesAboveAndBehindWhateverWayTheTargetFaces) {
  target.setPosition({10, 0, 20});
  target.setAngles({0, 70, 0});
  chase.useRotation = false;
  // Ten seconds leave the easing time to die out, so the check below can be as tight as a
  // millimetre. The truck's yaw of 70 degrees must have no effect on the result.
  rig.engine.runFor(10);
  // Forward is -z, so behind along the world's forward is +z.
  EXPECT_NEAR(glm::distance(view.position(), glm::vec3(10, 2, 25)), 0, 1e-3);
  const glm::vec3 toTarget = glm::normalize(target.position() - view.position());
  EXPECT_NEAR(glm::dot(view.forward(), toTarget), 1, 1e-4);
  // Nothing in the test sets Static, so the controller has to publish itself.
  EXPECT_EQ(game::CameraController::Static.get().get(), &chase);
}

// Counts physics steps, since the number that fall within a given run of frames is measured here
// rather than assumed.
struct StepCounter : blz::Behaviour {
  int steps = 0;
  void onPhysicsStep() override { ++steps; }
};

TEST_F(CameraControllerTest, ClosesATenthOfTheDistancePerPhysicsStep) {
  auto& counter = rig.engine.createObject("Counter").addComponent<StepCounter>();
  rig.engine.runFrame();  // the first frame places it at the follow point
  target.setPosition({0, 0, -100});
  // The truck stands still from here on, so the goal can be worked out once and used for both
  // distances.
  const glm::vec3 goal = chase.relativePoint(chase.followPosition, true);
  const float before = glm::distance(view.position(), goal);
  const int stepsBefore = counter.steps;
  rig.engine.runFrames(10);
  const int steps = counter.steps - stepsBefore;
  ASSERT_GT(steps, 0);
  // Each step leaves nine tenths of the distance, so the remaining share is 0.9 to the power of
  // the steps: after 10 steps, about 0.35.
  EXPECT_NEAR(glm::distance(view.position(), goal) / before, std::pow(0.9f, steps), 1e-4);
}

TEST_F(CameraControllerTest, ShownAgainItStartsAtTheTargetInsteadOfSweepingAcross) {
  chase.followSpeed = 3;
  rig.engine.runFrame();
  view.setActive(false);
  // 400 m and 300 m at right angles make a jump of 500 m. Ending within half a metre after one
  // frame therefore shows a fresh placement, not easing.
  target.setPosition({400, 0, -300});
  target.setAngles({0, 90, 0});
  rig.engine.runFrames(5);
  view.setActive(true);
  rig.engine.runFrame();
  EXPECT_NEAR(glm::distance(view.position(), chase.relativePoint(chase.followPosition, true)), 0,
              0.5f);
  const glm::vec3 toTarget = glm::normalize(target.position() - view.position());
  EXPECT_GT(glm::dot(view.forward(), toTarget), 0.9f);
}

TEST(SmoothFollowCameraTest, TurnsTheShortWayRound) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& target = rig.engine.createObject("Truck");
  target.setAngles({0, 350, 0});
  auto& view = rig.engine.createObject("View");
  // The view starts at the height and distance it is expected to end with, so mainly its heading
  // has to change.
  view.setPosition({0, 5, 15});
  auto& follow = view.addComponent<game::SmoothFollowCamera>();
  follow.target = blz::Ref<blz::SceneObject>(target);
  rig.engine.runFrame();
  // Heading from the camera's 0 towards -10 degrees: a small step clockwise, not 350 the other way.
  const float heading = blz::wrapAngle(view.angles().y);
  // Turning the long way round would give a small positive heading here instead.
  EXPECT_LT(heading, 0);
  EXPECT_GT(heading, -10);
  rig.engine.runFor(5);
  EXPECT_NEAR(blz::wrapAngle(view.angles().y), -10, 0.5);
  EXPECT_NEAR(view.position().y, 5, 0.01);
  glm::vec3 flat = view.position();
  // Dropping the height leaves the horizontal distance to the truck, which is at the origin.
  flat.y = 0;
  EXPECT_NEAR(glm::length(flat), 15, 0.01);
}

TEST(SmoothLookAtTest, TurnsTowardsItsTargetAndIdlesWithoutOne) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& site = rig.engine.createObject("Site");
  site.setPosition({30, 0, 0});
  auto& view = rig.engine.createObject("View");
  auto& look = view.addComponent<game::SmoothLookAt>();
  rig.engine.runFrames(5);
  EXPECT_NEAR(glm::dot(view.forward(), blz::kForward), 1, 1e-5);
  look.target = blz::Ref<blz::SceneObject>(site);
  rig.engine.runFrame();
  // The site lies 90 degrees to the right, so this dot product is the sine of the angle turned so
  // far. Between 0 and 0.5 means the first frame turned the view, but by less than 30 degrees.
  const float first = glm::dot(view.forward(), glm::vec3(1, 0, 0));
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 0.5);
  rig.engine.runFor(2);
  EXPECT_NEAR(glm::dot(view.forward(), glm::vec3(1, 0, 0)), 1, 1e-3);
}

TEST(CameraIndexChangeTest, KeyCCyclesThroughTheCamerasKeepingOneActive) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& switcher = rig.engine.createObject("Views").addComponent<game::CameraIndexChange>();
  for (const char* name : {"Behind", "High", "Bonnet"})
    switcher.cameras.emplace_back(&rig.camera(name, {0, 0, 0}));
  // Joins the names of all active cameras, so one comparison checks both which is on and how many:
  // two would read "BehindHigh", none would be empty.
  const auto activeNames = [&] {
    std::string out;
    for (auto& camera : switcher.cameras)
      if (camera->object().activeFlag()) out += camera->object().name();
    return out;
  };
  rig.engine.runFrame();
  EXPECT_EQ(activeNames(), "Behind");
  EXPECT_EQ(support::TestRun::lines(LogLevel::Info).back(),
            "Camera with name: Behind, is now enabled");

  // The third press wraps from the last camera to the first. The log is cleared before each press
  // so that the exact list of lines can be compared.
  for (const char* expected : {"High", "Bonnet", "Behind"}) {
    blz::Log::clear();
    rig.pressKey(SDL_SCANCODE_C);
    EXPECT_EQ(activeNames(), expected);
    EXPECT_EQ(support::TestRun::lines(LogLevel::Info),
              (std::vector<std::string>{
                  "C button has been pressed. Switching to the next camera",
                  std::string("Camera with name: ") + expected + ", is now enabled"}));
  }
}

// The driving views of a level: the VIEW button moves on as C does, the new view is named on
// screen for a moment, and the next level (a new switcher) starts with the stored choice. A
// stored choice beyond the list falls back to the first view.
TEST(CameraIndexChangeTest, TheChosenViewIsNamedAndKeptForTheNextLevel) {
  support::TestRun rig{{.input = true, .render = true}};
  const auto level = [&](const std::string& name) {
    auto& views = rig.engine.createObject(name).addComponent<game::CameraIndexChange>();
    views.remembered = true;
    for (const char* camera : {"Behind", "High", "Bonnet"})
      views.cameras.emplace_back(&rig.camera(name + camera, {0, 0, 0}));
    // One name fewer than there are cameras, so the third view has to fall back on its object's
    // name.
    views.viewNames = {"CHASE VIEW", "HIGH VIEW"};
    blz::SceneObject& label = rig.engine.createObject(name + "Name");
    label.setActive(false);
    views.viewName = &label.addComponent<blz::Text>();
    return &views;
  };
  auto* first = level("Level1");
  auto& button = rig.engine.createObject("View").addComponent<game::ViewButton>();
  rig.engine.runFrame();
  EXPECT_FALSE(first->viewName->object().activeFlag()) << "named only when it changes";

  // The button is given no reference to the switcher and has to reach it by itself.
  button.NextView();
  EXPECT_EQ(first->activeIndex(), 1);
  EXPECT_TRUE(first->viewName->object().activeFlag());
  EXPECT_EQ(first->viewName->text(), "HIGH VIEW");
  rig.engine.runFor(1.3);
  EXPECT_FALSE(first->viewName->object().activeFlag());
  rig.pressKey(SDL_SCANCODE_C);
  EXPECT_EQ(first->viewName->text(), "Level1Bonnet") << "no name given: the camera's own";
  EXPECT_EQ(rig.prefs().readInt(game::keys::kDrivingView), 2);

  // The old switcher is turned off before the next one is created, so two are never active
  // together.
  first->object().setActive(false);
  auto* second = level("Level2");
  rig.engine.runFrame();
  EXPECT_EQ(second->activeIndex(), 2);
  EXPECT_TRUE(second->cameras[2]->object().activeFlag());
  EXPECT_FALSE(second->cameras[0]->object().activeFlag());

  rig.prefs().writeInt(game::keys::kDrivingView, 7);
  second->object().setActive(false);
  auto* third = level("Level3");
  rig.engine.runFrame();
  EXPECT_EQ(third->activeIndex(), 0);
}

TEST(CameraIndexChangeTest, AnEmptyListIgnoresTheKey) {
  support::TestRun rig{{.input = true, .render = true}};
  rig.engine.createObject("Views").addComponent<game::CameraIndexChange>();
  // With no cameras there is no first view to enable and no next one to move to, and neither case
  // may log an error.
  rig.pressKey(SDL_SCANCODE_C);
  EXPECT_TRUE(support::TestRun::lines(LogLevel::Error).empty());
}

}  // namespace
