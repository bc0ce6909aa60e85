#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "controls/CharacterControl.h"
#include "controls/CustomInputForATV.h"
#include "controls/MobileControl.h"
#include "controls/MouseMovement.h"
#include "controls/TouchControl.h"
#include "controls/register_controls.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "support/TestRun.h"

namespace {

// Operations called by name (delayed calls, messages) need the registered types.
const bool registered = (game::registerControlsTypes(), true);

// The main camera at the origin looking down -z; a cone 10 m in front of it.
struct DragScene {
  support::TestRun rig{{.input = true, .render = true}};
  blz::Camera& camera = rig.camera("Main", {0, 0, 0});
  blz::SceneObject& cone = rig.engine.createObject("Cone");
  game::MouseMovement& drag = cone.addComponent<game::MouseMovement>();
  DragScene() {
    camera.object().setTag("MainCamera");
    cone.setPosition({0, 0, -10});
    rig.engine.runFrame();
  }
  glm::vec2 screenOf(glm::vec3 world) const { return glm::vec2(camera.worldToScreenPoint(world)); }
  void pointerAt(glm::vec2 pixel) {
    rig.input().injectPointer(pixel, true);
    rig.engine.runFrame();
  }
};

TEST(MouseMovementTest, KeepsThePressOffsetAndTheDepthOfThePress) {
  DragScene s;
  s.pointerAt(s.screenOf({1, 0, -10}));  // pressed 1 m right of the centre
  s.drag.onPointerPress();
  s.pointerAt(s.screenOf({4, 2, -10}));
  s.drag.onPointerDrag();
  EXPECT_NEAR(glm::distance(s.cone.position(), glm::vec3(3, 2, -10)), 0, 0.02);

  // The camera backs off between press and drag: the depth stays the one measured at the press.
  s.camera.object().setPosition({0, 0, 5});
  s.drag.onPointerDrag();
  EXPECT_NEAR(s.cone.position().z, -5, 0.02) << "10 m in front of the camera's new place";
}

TEST(CustomInputForATVTest, OnlyThePositionJumpsToTheMarker) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& marker = rig.engine.createObject("Start");
  marker.setPosition({5, 0, 7});
  marker.setAngles({0, 90, 0});
  auto& barrier = rig.engine.createObject("Barrier");
  barrier.setAngles({0, 30, 0});
  auto& reposition = rig.engine.createObject("Reset").addComponent<game::CustomInputForATV>();
  reposition.StartPosition = blz::Ref<blz::SceneObject>(marker);
  EXPECT_TRUE(
      reposition.object().callOperation("OnReposition", blz::Ref<blz::SceneObject>(barrier)));
  EXPECT_EQ(barrier.position(), glm::vec3(5, 0, 7));
  EXPECT_NEAR(barrier.angles().y, 30, 1e-3);
}

TEST(TouchControlTest, ADragOffTheUiTurnsTheModelWhichSlowsToAStop) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& truck = rig.engine.createObject("Truck");
  auto& turner = truck.addComponent<game::TouchControl>();
  rig.input().injectPointer({600, 300}, true);  // not on the truck: nothing turns
  rig.engine.runFrame();
  rig.input().injectPointer({500, 300}, true);
  rig.engine.runFrame();
  rig.input().injectPointer({500, 300}, false);
  rig.engine.runFrame();
  EXPECT_EQ(truck.angles().y, 0);
  turner.anywhere = true;
  rig.input().injectPointer({600, 300}, true);
  rig.engine.runFrame();
  for (int frame = 1; frame <= 10; ++frame) {  // 50 px to the left in 10 frames: 20 degrees
    rig.input().injectPointer({600.0f - 5 * frame, 300}, true);
    rig.engine.runFrame();
  }
  EXPECT_NEAR(blz::wrapAngle(truck.angles().y), 20, 0.01);
  rig.input().injectPointer({550, 300}, false);
  rig.engine.runFor(0.5);
  const float coasted = blz::wrapAngle(truck.angles().y);
  EXPECT_GT(coasted, 30) << "it carries on turning";
  rig.engine.runFor(3);
  const float stopped = blz::wrapAngle(truck.angles().y);
  EXPECT_LT(stopped - coasted, 5) << "and slows to a stop";
  EXPECT_LT(stopped, 60);
}

// Every way of walking forward, one second each: the key, the pad's left stick, and a finger on
// the left half of the screen pushed fully up (the touch stick without pads of its own).
TEST(CharacterControlTest, KeysThePadAndTheTouchStickWalkForwardAtWalkingSpeed) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& walker = rig.engine.createObject("Walker");
  walker.addComponent<game::MobileControl>();
  auto& control = walker.addComponent<game::CharacterControl>();
  rig.input().injectGamepadConnected(true);
  struct Way {
    const char* name;
    std::function<void(bool)> hold;
  };
  const std::vector<Way> ways = {
      {"key W", [&](bool down) { rig.input().injectKey(SDL_SCANCODE_W, down); }},
      {"left stick",
       [&](bool down) { rig.input().injectGamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, down ? -1 : 0); }},
      {"finger",
       [&](bool down) {
         rig.input().injectTouch(1, {200, 500}, down);
         if (!down) return;
         rig.engine.runFrame();
         rig.input().injectTouch(1, {200, 380}, true);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    walker.setPosition({0, 0, 0});
    way.hold(true);
    rig.engine.runFor(1);
    way.hold(false);
    rig.engine.runFrame();
    EXPECT_NEAR(walker.position().z, -control.walkSpeed, 0.15);
    EXPECT_NEAR(walker.position().x, 0, 1e-3);
  }
}

// A walker dropped a metre above a floor, a wall across its way 4.5 m ahead.
struct WalkScene {
  support::TestRun rig{{.input = true, .render = true}};
  blz::SceneObject& walker = rig.engine.createObject("Walker");
  blz::SceneObject& head = rig.engine.createObject("Head");
  game::CharacterControl* control = nullptr;
  WalkScene() {
    solid("Floor", {0, -0.5f, 0}, {40, 1, 40});
    solid("Wall", {0, 2, -5}, {40, 4, 1});  // its face at z = -4.5
    head.setParent(&walker);
    head.setLocalPosition({0, 1.65f, 0});
    walker.setPosition({0, 1, 0});
    auto& mover = walker.addComponent<blz::CharacterMover>();
    mover.radius = 0.35f;
    mover.height = 1.8f;
    mover.center = {0, 0.9f, 0};
    control = &walker.addComponent<game::CharacterControl>();
    control->head = blz::Ref<blz::SceneObject>(head);
  }
  void solid(const char* name, glm::vec3 at, glm::vec3 size) {
    auto& box = rig.engine.createObject(name);
    box.setPosition(at);
    box.addComponent<blz::BoxCollider>().size = size;
  }
  void hold(std::initializer_list<SDL_Scancode> keys, double seconds) {
    for (SDL_Scancode key : keys) rig.input().injectKey(key, true);
    rig.engine.runFor(seconds);
    for (SDL_Scancode key : keys) rig.input().injectKey(key, false);
    rig.engine.runFrame();
  }
};

TEST(CharacterControlTest, GravityKeepsTheWalkerOnTheFloorAndAWallStopsIt) {
  WalkScene s;
  s.rig.engine.runFor(1);
  EXPECT_NEAR(s.walker.position().y, 0, 0.05) << "it drops onto the floor";
  EXPECT_EQ(s.control->steps(), 0) << "a fall is no step";
  s.hold({SDL_SCANCODE_W}, 3);  // 12 m of walking towards a wall 4.5 m away
  EXPECT_NEAR(s.walker.position().z, -4.5 + 0.35, 0.05) << "its capsule rests against the face";
  EXPECT_NEAR(s.walker.position().y, 0, 0.05) << "neither through the floor nor up the wall";
  // A footstep each 0.8 m of the 4.15 m walked, none while it presses against the wall.
  EXPECT_EQ(s.control->steps(), 5);
  s.hold({SDL_SCANCODE_W, SDL_SCANCODE_D}, 1);  // into the wall at a slant: it slides along
  EXPECT_GT(s.walker.position().x, 2);
  EXPECT_NEAR(s.walker.position().z, -4.5 + 0.35, 0.05);
  s.hold({SDL_SCANCODE_S}, 1);
  EXPECT_NEAR(s.walker.position().z, -4.5 + 0.35 + s.control->walkSpeed, 0.15) << "and back";
}

// The head tilts with the look up to `maxPitch` either way and no further; the body turns.
TEST(CharacterControlTest, LookingUpAndDownStopsAtTheLimit) {
  WalkScene s;
  s.rig.engine.runFrame();
  const auto lookBy = [&](glm::vec2 degrees) {
    s.control->lookInput = degrees;
    s.rig.engine.runFrame();
    return s.control->pitch();
  };
  EXPECT_FLOAT_EQ(lookBy({0, 30}), 30);
  EXPECT_FLOAT_EQ(lookBy({0, 200}), s.control->maxPitch);
  EXPECT_NEAR(s.head.forward().y, std::sin(glm::radians(s.control->maxPitch)), 1e-3);
  EXPECT_FLOAT_EQ(lookBy({0, -500}), -s.control->maxPitch);
  EXPECT_FLOAT_EQ(lookBy({0, 20}), 20 - s.control->maxPitch) << "nothing piles up past the limit";

  // A mouse drag up and to the right looks up and turns right.
  s.rig.input().injectPointer({640, 360}, true);
  s.rig.engine.runFrame();
  s.rig.input().injectPointer({680, 320}, true);
  s.rig.engine.runFrame();
  EXPECT_FLOAT_EQ(s.control->pitch(), 30 - s.control->maxPitch);
  EXPECT_GT(s.walker.forward().x, 0.15);
}

}  // namespace
