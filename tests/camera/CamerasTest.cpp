#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "camera/CameraController.h"
#include "camera/CameraIndexChange.h"
#include "camera/SmoothFollowCamera.h"
#include "camera/SmoothLookAt.h"
#include "camera/register_camera.h"
#include "platform/core/Math.h"
#include "support/EngineRig.h"

namespace {

using blz::LogLevel;

// A truck and a chase view behind it.
struct CameraControllerTest : ::testing::Test {
  EngineRig rig;
  blz::SceneObject& target = rig.engine.createObject("Truck");
  blz::SceneObject& view = rig.engine.createObject("View");
  game::CameraController& chase = addChase();

  game::CameraController& addChase() {
    auto& c = view.addComponent<game::CameraController>();
    c.target = blz::Ref<blz::SceneObject>(target);
    return c;
  }
};

TEST_F(CameraControllerTest, InWorldAxesSettlesAboveAndBehindWhateverWayTheTargetFaces) {
  target.setPosition({10, 0, 20});
  target.setEulerAngles({0, 70, 0});
  chase.useRotation = false;
  rig.engine.runFor(10);
  // Forward is -z, so behind along the world's forward is +z.
  EXPECT_NEAR(glm::distance(view.position(), glm::vec3(10, 2, 25)), 0, 1e-3);
  const glm::vec3 toTarget = glm::normalize(target.position() - view.position());
  EXPECT_NEAR(glm::dot(view.forward(), toTarget), 1, 1e-4);
  EXPECT_EQ(game::CameraController::Static.get().get(), &chase);
}

struct StepCounter : blz::Behaviour {
  int steps = 0;
  void onPhysicsStep() override { ++steps; }
};

TEST_F(CameraControllerTest, ClosesATenthOfTheDistancePerPhysicsStep) {
  auto& counter = rig.engine.createObject("Counter").addComponent<StepCounter>();
  rig.engine.runFrame();  // the first frame places it at the follow point
  target.setPosition({0, 0, -100});
  const glm::vec3 goal = chase.relativePoint(chase.followPosition, true);
  const float before = glm::distance(view.position(), goal);
  const int stepsBefore = counter.steps;
  rig.engine.runFrames(10);
  const int steps = counter.steps - stepsBefore;
  ASSERT_GT(steps, 0);
  EXPECT_NEAR(glm::distance(view.position(), goal) / before, std::pow(0.9f, steps), 1e-4);
}

TEST_F(CameraControllerTest, ShownAgainItStartsAtTheTargetInsteadOfSweepingAcross) {
  chase.followSpeed = 3;
  rig.engine.runFrame();
  view.setActive(false);
  target.setPosition({400, 0, -300});
  target.setEulerAngles({0, 90, 0});
  rig.engine.runFrames(5);
  view.setActive(true);
  rig.engine.runFrame();
  EXPECT_NEAR(glm::distance(view.position(), chase.relativePoint(chase.followPosition, true)), 0,
              0.5f);
  const glm::vec3 toTarget = glm::normalize(target.position() - view.position());
  EXPECT_GT(glm::dot(view.forward(), toTarget), 0.9f);
}

TEST(SmoothFollowCameraTest, TurnsTheShortWayRound) {
  EngineRig rig;
  auto& target = rig.engine.createObject("Truck");
  target.setEulerAngles({0, 350, 0});
  auto& view = rig.engine.createObject("View");
  view.setPosition({0, 5, 15});
  auto& follow = view.addComponent<game::SmoothFollowCamera>();
  follow.target = blz::Ref<blz::SceneObject>(target);
  rig.engine.runFrame();
  // Heading from the camera's 0 towards -10 degrees: a small step clockwise, not 350 the other way.
  const float heading = blz::wrapAngle(view.eulerAngles().y);
  EXPECT_LT(heading, 0);
  EXPECT_GT(heading, -10);
  rig.engine.runFor(5);
  EXPECT_NEAR(blz::wrapAngle(view.eulerAngles().y), -10, 0.5);
  EXPECT_NEAR(view.position().y, 5, 0.01);
  glm::vec3 flat = view.position();
  flat.y = 0;
  EXPECT_NEAR(glm::length(flat), 15, 0.01);
}

TEST(SmoothLookAtTest, TurnsTowardsItsTargetAndIdlesWithoutOne) {
  EngineRig rig;
  auto& site = rig.engine.createObject("Site");
  site.setPosition({30, 0, 0});
  auto& view = rig.engine.createObject("View");
  auto& look = view.addComponent<game::SmoothLookAt>();
  rig.engine.runFrames(5);
  EXPECT_NEAR(glm::dot(view.forward(), blz::kForward), 1, 1e-5);
  look.target = blz::Ref<blz::SceneObject>(site);
  rig.engine.runFrame();
  const float first = glm::dot(view.forward(), glm::vec3(1, 0, 0));
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 0.5);
  rig.engine.runFor(2);
  EXPECT_NEAR(glm::dot(view.forward(), glm::vec3(1, 0, 0)), 1, 1e-3);
}

TEST(CameraIndexChangeTest, KeyCCyclesThroughTheCamerasKeepingOneActive) {
  EngineRig rig;
  auto& switcher = rig.engine.createObject("Views").addComponent<game::CameraIndexChange>();
  for (const char* name : {"Behind", "High", "Bonnet"})
    switcher.cameras.emplace_back(&rig.camera(name, {0, 0, 0}));
  const auto activeNames = [&] {
    std::string out;
    for (auto& camera : switcher.cameras)
      if (camera->object().activeFlag()) out += camera->object().name();
    return out;
  };
  rig.engine.runFrame();
  EXPECT_EQ(activeNames(), "Behind");
  EXPECT_EQ(EngineRig::lines(LogLevel::Info).back(), "Camera with name: Behind, is now enabled");

  for (const char* expected : {"High", "Bonnet", "Behind"}) {
    blz::Log::clear();
    rig.tapKey(SDL_SCANCODE_C);
    EXPECT_EQ(activeNames(), expected);
    EXPECT_EQ(EngineRig::lines(LogLevel::Info),
              (std::vector<std::string>{
                  "C button has been pressed. Switching to the next camera",
                  std::string("Camera with name: ") + expected + ", is now enabled"}));
  }
}

TEST(CameraIndexChangeTest, AnEmptyListIgnoresTheKey) {
  EngineRig rig;
  rig.engine.createObject("Views").addComponent<game::CameraIndexChange>();
  rig.tapKey(SDL_SCANCODE_C);
  EXPECT_TRUE(EngineRig::lines(LogLevel::Error).empty());
}

}  // namespace
