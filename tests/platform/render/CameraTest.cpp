/*
 * Checks how a camera turns pixels into world rays and points and back, and which camera is picked
 * as the main one. The tests place cameras in the fixture's headless engine, so the expected
 * pixels follow from its fixed screen size, with the centre at (640, 360). Results are compared
 * within small tolerances because the conversions round.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

using blz::Camera;
using blz::Engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { blz::Log::setEcho(false); }
  Camera& addCamera(const char* name, glm::vec3 position, glm::vec3 euler) {
    blz::SceneObject& o = engine.createObject(name);
    o.setPosition(position);
    o.setAngles(euler);
    return o.addComponent<Camera>();
  }
  Engine engine;  // headless: the screen is 1280x720
};

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, ScreenCentreRayGoesAlongForward) {
  Camera& camera = addCamera("Cam", {3, 2, 1}, {-20, 35, 0});
  const blz::Ray ray = camera.screenPointToRay({640, 360});
  expectNear(ray.direction, camera.object().forward());
  // The ray starts on the near plane, not at the eye, so its origin lies nearPlane along forward.
  expectNear(ray.origin, camera.object().position() + camera.object().forward() * camera.nearPlane);
}

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
  Camera& camera = addCamera("Cam", {0, 5, 10}, {-25, 10, 0});
  for (glm::vec3 screen :
       {glm::vec3(0, 0, 30), glm::vec3(1280, 720, 4), glm::vec3(200, 500, 12.5f)}) {
    const glm::vec3 world = camera.screenToWorldPoint(screen);
    expectNear(camera.worldToScreenPoint(world), screen, 2e-3f);
    // The ray through the same pixel passes through that point.
    const blz::Ray ray = camera.screenPointToRay({screen.x, screen.y});
    const glm::vec3 toPoint = glm::normalize(world - ray.origin);
    expectNear(toPoint, ray.direction);
  }
}

TEST_F(CameraTest, ScreenYGrowsDownwardsAndRightIsPositiveX) {
  Camera& camera = addCamera("Cam", {0, 0, 0}, {0, 0, 0});
  // An unturned camera looks along -Z, so z = -10 is 10 in front; that distance comes back as the
  // screen point's z.
  const glm::vec3 above = camera.worldToScreenPoint({0, 1, -10});
  const glm::vec3 right = camera.worldToScreenPoint({1, 0, -10});
  EXPECT_LT(above.y, 360);
  EXPECT_GT(right.x, 640);
  EXPECT_FLOAT_EQ(above.z, 10);
  EXPECT_LT(camera.worldToScreenPoint({0, 0, 10}).z, 0);  // behind
}

TEST_F(CameraTest, ViewportLimitsTheRaysToItsPartOfTheScreen) {
  Camera& camera = addCamera("Cam", {0, 0, 0}, {0, 0, 0});
  camera.viewport = {0.5f, 0, 0.5f, 1};  // the right half
  // The right half spans pixels 640 to 1280, so its centre is 960 and the ray from there goes
  // straight ahead.
  expectNear(camera.screenPointToRay({960, 360}).direction, {0, 0, -1});
  EXPECT_NEAR(camera.worldToScreenPoint({0, 0, -5}).x, 960, 1e-3f);
}

TEST_F(CameraTest, MainCameraIsTheTaggedActiveOneElseTheFirstActive) {
  EXPECT_EQ(Camera::main(engine), nullptr);
  Camera& first = addCamera("First", {}, {});
  Camera& tagged = addCamera("Tagged", {}, {});
  tagged.object().setTag("MainCamera");
  EXPECT_EQ(Camera::main(engine), &tagged);
  // Deactivating the object or disabling the component takes a camera out of the choice; with none
  // left the result is null.
  tagged.object().setActive(false);
  EXPECT_EQ(Camera::main(engine), &first);
  first.setEnabled(false);
  EXPECT_EQ(Camera::main(engine), nullptr);
}

}  // namespace
