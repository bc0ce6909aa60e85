/*
 * Feeds made-up pointer, touch and key input to the control behaviours and checks how their
 * objects move or turn. Input is injected first and a frame is run after it, so that the
 * behaviours see the new state. The drag test works in world points projected to pixels and calls
 * the press and drag handlers itself. The barrier test calls an operation by name, which relies on
 * the types having been registered during static initialisation, before any test starts.
 */
#include <gtest/gtest.h>

#include "camera/CameraTypes.h"
#include "camera/CharacterControl.h"
#include "camera/CustomInputForATV.h"
#include "camera/MobileControl.h"
#include "camera/MouseMovement.h"
#include "camera/TouchControl.h"
#include "platform/core/Math.h"
#include "support/EngineRig.h"

namespace {

// Operations called by name (delayed calls, messages) need the registered types.
const bool registered = (game::registerCameraTypes(), true);

// The main camera at the origin looking down -z; a cone 10 m in front of it.
struct DragScene {
  // The members are initialised in the order they are declared, and each one below uses an earlier
  // one: the camera and cone come from the rig, and the drag behaviour from the cone. Reordering
  // them would read references that are not yet set.
  EngineRig rig;
  blz::Camera& camera = rig.camera("Main", {0, 0, 0});
  blz::SceneObject& cone = rig.engine.createObject("Cone");
  game::MouseMovement& drag = cone.addComponent<game::MouseMovement>();
  DragScene() {
    camera.object().setTag("MainCamera");
    cone.setPosition({0, 0, -10});
    rig.engine.runFrame();
  }
  glm::vec2 screenOf(glm::vec3 world) const { return glm::vec2(camera.worldToScreenPoint(world)); }
  // Holds the pointer down at the pixel and runs a frame. The handlers are called after this, when
  // the new position is in place.
  void pointerAt(glm::vec2 pixel) {
    rig.input().injectPointer(pixel, true);
    rig.engine.runFrame();
  }
};

TEST(MouseMovementTest, KeepsThePressOffsetAndTheDepthOfThePress) {
  DragScene s;
  s.pointerAt(s.screenOf({1, 0, -10}));  // pressed 1 m right of the centre
  // The cone's centre is at x = 0 and the press at x = 1, so the drag keeps an offset of -1.
  // Moving the pointer to (4, 2) must therefore put the cone at (3, 2), not under the pointer.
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
  EngineRig rig;
  auto& marker = rig.engine.createObject("Start");
  marker.setPosition({5, 0, 7});
  // The marker's yaw differs from the barrier's 30 degrees, so a rotation copied along with the
  // position would show up as 90.
  marker.setEulerAngles({0, 90, 0});
  auto& barrier = rig.engine.createObject("Barrier");
  barrier.setEulerAngles({0, 30, 0});
  auto& reposition = rig.engine.createObject("Reset").addComponent<game::CustomInputForATV>();
  reposition.StartPosition = blz::Ref<blz::SceneObject>(marker);
  // The result is checked too, so a wrong or unregistered operation name fails here rather than as
  // a puzzling position below.
  EXPECT_TRUE(
      reposition.object().callOperation("OnReposition", blz::Ref<blz::SceneObject>(barrier)));
  EXPECT_EQ(barrier.position(), glm::vec3(5, 0, 7));
  EXPECT_NEAR(barrier.eulerAngles().y, 30, 1e-3);
}

TEST(TouchControlTest, ADragOffTheUiTurnsTheModelWhichSlowsToAStop) {
  EngineRig rig;
  auto& truck = rig.engine.createObject("Truck");
  auto& turner = truck.addComponent<game::TouchControl>();
  rig.input().injectPointer({600, 300}, true);  // not on the truck: nothing turns
  rig.engine.runFrame();
  rig.input().injectPointer({500, 300}, true);
  rig.engine.runFrame();
  // The release ends this press, so that the next one starts a new drag with the new setting.
  rig.input().injectPointer({500, 300}, false);
  rig.engine.runFrame();
  EXPECT_EQ(truck.eulerAngles().y, 0);
  // Lets a press that misses the model turn it. The same pointer position had no effect a moment
  // ago.
  turner.anywhere = true;
  rig.input().injectPointer({600, 300}, true);
  rig.engine.runFrame();
  for (int frame = 1; frame <= 10; ++frame) {  // 50 px to the left in 10 frames: 20 degrees
    rig.input().injectPointer({600.0f - 5 * frame, 300}, true);
    rig.engine.runFrame();
  }
  // 50 px giving 20 degrees means 0.4 degrees per pixel, or 2 degrees for each of the ten frames.
  // Dragging left gives a positive yaw.
  EXPECT_NEAR(blz::wrapAngle(truck.eulerAngles().y), 20, 0.01);
  rig.input().injectPointer({550, 300}, false);
  rig.engine.runFor(0.5);
  const float coasted = blz::wrapAngle(truck.eulerAngles().y);
  // The truck was at 20 degrees on release, so it has to coast more than 10 degrees further within
  // half a second.
  EXPECT_GT(coasted, 30) << "it carries on turning";
  rig.engine.runFor(3);
  const float stopped = blz::wrapAngle(truck.eulerAngles().y);
  EXPECT_LT(stopped - coasted, 5) << "and slows to a stop";
  EXPECT_LT(stopped, 60);
}

TEST(CharacterControlTest, KeysAndTheTouchStickWalkForwardAtWalkingSpeed) {
  EngineRig rig;
  auto& walker = rig.engine.createObject("Walker");
  walker.addComponent<game::MobileControl>();
  auto& control = walker.addComponent<game::CharacterControl>();
  rig.input().injectKey(SDL_SCANCODE_W, true);
  // After one second the distance walked equals the speed in number, so walkSpeed can be compared
  // with the position directly.
  rig.engine.runFor(1);
  rig.input().injectKey(SDL_SCANCODE_W, false);
  EXPECT_NEAR(walker.position().z, -control.walkSpeed, 0.1);

  // A finger on the left half pushed fully up walks forward too.
  walker.setPosition({0, 0, 0});
  // The finger rests here for one frame before it moves, so the push is measured from this point.
  // Pixel y grows downwards, which makes 500 to 380 a push of 120 px up.
  rig.input().injectTouch(1, {200, 500}, true);
  rig.engine.runFrame();
  rig.input().injectTouch(1, {200, 380}, true);
  rig.engine.runFor(1);
  EXPECT_NEAR(walker.position().z, -control.walkSpeed, 0.15);
  // The finger's x never changed, so there must be no sideways drift.
  EXPECT_NEAR(walker.position().x, 0, 1e-3);
}

}  // namespace
