#include <algorithm>
#include <vector>

#include "TruckFixture.h"
#include "platform/vehicle/DriveCamera.h"

namespace {

// The truck stands at the world's middle facing north (-z); the chase camera wants to be
// 10.5 m behind it (south, +z) and 5.5 m up.
class DriveCameraTest : public TruckFixture {
 protected:
  void SetUp() override {
    TruckFixture::SetUp();
    camera = &engine.createObject("DriveCamera");
    chase = &camera->addComponent<blz::DriveCamera>();
    chase->target = truck;
  }
  // A building: a fixed box of `size` with its foot's middle at `foot`, in the physics world at
  // once, as the level's buildings are long before the camera meets them.
  blz::SceneObject& building(glm::vec3 foot, glm::vec3 size) {
    blz::SceneObject& block = box("Building", foot + glm::vec3(0, size.y / 2, 0), size);
    blz::PhysicsWorld::of(engine).prepareQueries();
    return block;
  }
  // How far the camera is inside the box of `object` grown by `margin` (<= 0: outside it).
  float depthInside(const blz::SceneObject& object, glm::vec3 size, float margin) const {
    const glm::vec3 half = size / 2.0f + margin;
    const glm::vec3 gap = half - glm::abs(camera->position() - object.position());
    return std::min({gap.x, gap.y, gap.z});
  }
  float behindTruck() const {
    const glm::vec3 offset = camera->position() - truck->position();
    return glm::length(glm::vec3(offset.x, 0, offset.z));
  }

  blz::SceneObject* camera = nullptr;
  blz::DriveCamera* chase = nullptr;
};

TEST_F(DriveCameraTest, StandsShortOfABuildingItsPlaceIsInside) {
  struct Case {
    glm::vec3 foot, size;
    const char* what;
  };
  for (const Case& c : {Case{{0, 0, 12}, {60, 20, 6}, "a wall across the road behind"},
                        Case{{2.5f, 0, 11}, {6, 30, 10}, "a corner behind and to the right"}}) {
    SCOPED_TRACE(c.what);
    blz::SceneObject& block = building(c.foot, c.size);
    chase->snap();
    for (int frame = 0; frame < 120; ++frame) {
      engine.runFrame();
      ASSERT_LT(depthInside(block, c.size, 0.45f), 0) << "frame " << frame;
    }
    EXPECT_GT(behindTruck(), 3.0f);  // still behind the truck, not over it
    engine.destroy(block);
    engine.runFrame();
  }
}

TEST_F(DriveCameraTest, LooksPastWhatMovesAndWhatIsNotSolid) {
  box("Post", {0, 4, 7}, {0.3f, 8, 0.3f}).addComponent<blz::RigidBody>().movedByCode = true;
  box("Zone", {0, 3, 10.5f}, {8, 6, 8}).component<blz::BoxCollider>()->passThrough = true;
  chase->snap();
  seconds(2);
  EXPECT_NEAR(behindTruck(), 10.5f, 0.1f);
  EXPECT_NEAR(camera->position().y, 5.5f, 0.1f);
}

// Pulled in by a wall it holds still while the truck does, and as the truck drives away from
// the wall it eases back out to its distance rather than jumping there.
TEST_F(DriveCameraTest, HoldsStillByAWallAndEasesBackOutWithoutJumps) {
  building({0, 0, 10}, {60, 20, 4});
  chase->snap();
  seconds(2);
  ASSERT_LT(behindTruck(), 8.0f);
  std::vector<glm::vec3> still;
  for (int frame = 0; frame < 60; ++frame, engine.runFrame()) still.push_back(camera->position());
  for (const glm::vec3& at : still) EXPECT_LT(glm::distance(at, still.front()), 1e-3f);

  drive(1);
  float biggestStep = 0;
  glm::vec3 last = camera->position();
  for (int frame = 0; frame < 300; ++frame) {
    engine.runFrame();
    biggestStep = std::max(biggestStep, glm::distance(camera->position(), last));
    last = camera->position();
  }
  EXPECT_LT(biggestStep, 0.6f);  // a truck's frame of travel and a little easing, no more
  vehicle->setBotInput({0, 0, 0, true});
  seconds(4);
  EXPECT_NEAR(behindTruck(), 10.5f, 0.5f);
}

}  // namespace
