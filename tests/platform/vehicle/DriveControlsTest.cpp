#include "TruckFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/register_physics.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/register_ui.h"
#include "platform/vehicle/DriveCamera.h"
#include "platform/vehicle/DriveCanvas.h"
#include "platform/vehicle/register_vehicle.h"

using blz::SceneObject;
using blz::VehicleController;

namespace {

// The fixture scene: the truck, its camera and the on-screen controls. Pixel centres of the
// controls on the 1280x720 headless screen:
const glm::vec2 kAccelerate{1180, 620}, kBrake{1000, 620}, kLeft{100, 620}, kRight{280, 620};
const glm::vec2 kWheelCentre{200, 520};  // 300 px across

class DriveControlsTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, ahead of the SetUp that loads the scene for each
  // test.
  static void SetUpTestSuite() {
    blz::registerPhysicsTypes();
    blz::registerUiTypes();
    blz::registerVehicleTypes();
  }
  void SetUp() override {
    blz::Log::setEcho(false);
    input = &blz::InputSystem::install(engine, true).input();
    blz::UiSystem::install(engine);
    engine.loadSceneNow(std::string(BLZ_SOURCE_DIR) +
                        "/tests/platform/vehicle/fixtures/DriveScene.json");
    vehicle = VehicleController::of(*engine.find("Truck"));
    // One second of simulated time passes before a test body starts, so assertions don't see the
    // first frames after loading.
    engine.runFor(1);
  }
  // By path, inactive objects too.
  SceneObject& object(const std::string& path) {
    // "DriveCanvas/WheelGroup/Wheel" splits at index 11: the engine finds "DriveCanvas" and
    // findChild gets "WheelGroup/Wheel". Without a slash, find gives npos and substr returns the
    // whole name.
    const auto slash = path.find('/');
    SceneObject* root = engine.find(path.substr(0, slash));
    if (root && slash != std::string::npos) root = root->findChild(path.substr(slash + 1));
    if (!root) throw std::runtime_error("no " + path);
    return *root;
  }
  const blz::VehicleInput& driven() { return vehicle->lastInput(); }
  void frames(int n) { engine.runFrames(n); }

  blz::Engine engine;
  blz::Input* input = nullptr;
  // Set once in SetUp. The test that loads the scene a second time doesn't use it afterwards and
  // looks its objects up again by path.
  VehicleController* vehicle = nullptr;
};

TEST_F(DriveControlsTest, TheModeStartsConfiguredSwitchesTheControlsAtOnceAndOutlivesASceneLoad) {
  EXPECT_EQ(VehicleController::mobileControlMode(), VehicleController::kSteeringWheel);
  EXPECT_TRUE(object("DriveCanvas/WheelGroup").activeFlag());
  EXPECT_FALSE(object("DriveCanvas/Buttons").activeFlag());
  VehicleController::setMobileControlMode(VehicleController::kTouchButtons);
  EXPECT_TRUE(object("DriveCanvas/Buttons").activeFlag());  // no frame needed
  EXPECT_FALSE(object("DriveCanvas/WheelGroup").activeFlag());
  EXPECT_FALSE(object("DriveCanvas/Tilt").activeFlag());
  VehicleController::setMobileControlMode(VehicleController::kTilt);
  EXPECT_TRUE(object("DriveCanvas/Tilt").activeFlag());

  engine.loadSceneNow(std::string(BLZ_SOURCE_DIR) +
                      "/tests/platform/vehicle/fixtures/DriveScene.json");
  // The scene starts with the steering wheel, so seeing tilt here shows that loading kept the
  // chosen mode and applied it to the newly loaded canvas.
  EXPECT_EQ(VehicleController::mobileControlMode(), VehicleController::kTilt);
  EXPECT_TRUE(object("DriveCanvas/Tilt").activeFlag());
  EXPECT_FALSE(object("DriveCanvas/WheelGroup").activeFlag());
}

TEST_F(DriveControlsTest, TouchButtonsDriveWithSeveralFingersAndVanishWithTheCanvas) {
  VehicleController::setMobileControlMode(VehicleController::kTouchButtons);
  input->injectTouch(1, kAccelerate, true);
  input->injectTouch(2, kRight, true);
  frames(2);
  EXPECT_FLOAT_EQ(driven().throttle, 1);
  EXPECT_FLOAT_EQ(driven().steer, 1);
  input->injectTouch(2, kRight, false);
  input->injectTouch(3, kLeft, true);
  frames(2);
  EXPECT_FLOAT_EQ(driven().steer, -1);
  engine.runFor(2);
  EXPECT_GT(vehicle->speedKmh(), 10);

  object("DriveCanvas").setScaleInParent(glm::vec3(0));  // hidden by scale: no controls
  frames(2);
  EXPECT_FLOAT_EQ(driven().throttle, 0);
  EXPECT_FLOAT_EQ(driven().steer, 0);
  object("DriveCanvas").setScaleInParent(glm::vec3(1));
  frames(2);
  EXPECT_FLOAT_EQ(driven().throttle, 1);
  object("DriveCanvas").setActive(false);
  frames(2);
  EXPECT_FLOAT_EQ(driven().throttle, 0);
}

TEST_F(DriveControlsTest, TheSteeringWheelFollowsTheFingerRoundAndSpringsBack) {
  input->injectTouch(1, kWheelCentre + glm::vec2(100, 0), true);  // grab it at three o'clock
  frames(1);
  input->injectTouch(1, kWheelCentre + glm::vec2(70.7f, 70.7f), true);  // round to half past four
  frames(1);
  input->injectTouch(1, kWheelCentre + glm::vec2(0, 100), true);  // and six o'clock: 90 degrees
  frames(2);
  EXPECT_NEAR(driven().steer, 0.5f, 0.01f);  // of 180 for full lock
  auto* canvas = object("DriveCanvas").component<blz::DriveCanvas>();
  EXPECT_NEAR(canvas->wheelAngle(), 90, 0.5f);
  EXPECT_NEAR(object("DriveCanvas/WheelGroup/Wheel").localAngles().z, 270,
              0.5f);  // turned clockwise
  input->injectTouch(1, kWheelCentre + glm::vec2(0, 100), false);
  frames(30);  // 400 degrees a second back to the middle
  EXPECT_FLOAT_EQ(driven().steer, 0);

  // Steering with the keyboard turns the wheel on screen too, and lets it spring back.
  input->injectKey(SDL_SCANCODE_A, true);
  frames(60);
  EXPECT_NEAR(canvas->shownWheelAngle(), -180, 0.5f);
  input->injectKey(SDL_SCANCODE_A, false);
  frames(60);
  EXPECT_NEAR(canvas->shownWheelAngle(), 0, 0.5f);
}

TEST_F(DriveControlsTest, TiltFollowsThePointersPlaceAcrossTheScreenOnDesktop) {
  VehicleController::setMobileControlMode(VehicleController::kTilt);
  // x = 1152 lies 512 px right of the centre, 0.8 of the half width, which is where full lock
  // begins.
  input->injectPointerMove(glm::vec2(1280 * 0.9f, 300));  // far right
  frames(2);
  EXPECT_FLOAT_EQ(driven().steer, 1);
  // 20 / 640 is about 0.03, inside the dead zone of 0.06.
  input->injectPointerMove(glm::vec2(640 - 20, 300));  // within the dead zone
  frames(2);
  EXPECT_FLOAT_EQ(driven().steer, 0);
  // 0.4 of the half width to the left. The steer rises linearly from the dead zone's edge, so it
  // is -0.34 / 0.74, about -0.46.
  input->injectPointerMove(glm::vec2(640 - 0.4f * 640, 300));
  frames(2);
  EXPECT_NEAR(driven().steer, -(0.4f - 0.06f) / (0.8f - 0.06f), 1e-3f);
  // The pedal sits at x = 1180, which read as tilt would be 540 / 640 = 0.84, full right. The
  // steer must stay at -0.46 instead.
  input->injectPointer(kAccelerate, true);  // pressing the pedal keeps the last tilt
  frames(2);
  EXPECT_FLOAT_EQ(driven().throttle, 1);
  EXPECT_NEAR(driven().steer, -(0.4f - 0.06f) / (0.8f - 0.06f), 1e-3f);
}

TEST_F(DriveControlsTest, TheDriveCameraFollowsFromBehindAndAbove) {
  SceneObject& camera = object("DriveCamera");
  SceneObject& truck = object("Truck");
  vehicle->setBotInput({1, 0, 0.3f, false});
  engine.runFor(6);
  vehicle->setBotInput({0, 0, 0, true});
  engine.runFor(5);  // stopped, and the camera has caught up
  const glm::vec3 back = -truck.forward();
  const glm::vec3 offset = camera.position() - truck.position();
  EXPECT_NEAR(offset.y, 5.5f, 0.3f);
  EXPECT_GT(glm::dot(glm::normalize(glm::vec3(offset.x, 0, offset.z)), back), 0.95f);
  EXPECT_NEAR(glm::length(glm::vec3(offset.x, 0, offset.z)), 10.5f, 0.5f);
  // It looks over the cab at the road ahead of the truck.
  const glm::vec3 ahead = truck.position() + truck.forward() * 7.0f + glm::vec3(0, 1, 0);
  EXPECT_GT(glm::dot(camera.forward(), glm::normalize(ahead - camera.position())), 0.98f);

  // In a steady right turn it looks into the turn, to the right of the truck ahead of it.
  vehicle->setBotInput({0.4f, 0, 1, false});
  engine.runFor(4);
  glm::vec3 toTruck = truck.position() - camera.position();
  toTruck = glm::normalize(glm::vec3(toTruck.x, 0, toTruck.z));
  const glm::vec3 rightOfTruck(-toTruck.z, 0, toTruck.x);
  EXPECT_GT(glm::dot(camera.forward(), rightOfTruck), std::sin(glm::radians(5.0f)));
  vehicle->setBotInput({0, 0, 0, true});
  engine.runFor(5);

  // A shake moves the view and dies away.
  const glm::vec3 still = camera.position();
  camera.component<blz::DriveCamera>()->shake(0.35f, 0.45f);
  engine.runFrames(3);
  EXPECT_GT(glm::distance(camera.position(), still), 0.05f);
  engine.runFor(1);
  EXPECT_LT(glm::distance(camera.position(), still), 0.01f);

  // A building between the truck and the camera's place: the camera comes in front of it.
  SceneObject& wall = engine.createObject("Wall");
  wall.setPosition(truck.position() - truck.forward() * 6.0f + glm::vec3(0, 6, 0));
  wall.addComponent<blz::BoxCollider>().size = {30, 12, 1};
  wall.setRotation(truck.rotation());
  engine.runFor(1);
  const glm::vec3 offsetNow = camera.position() - truck.position();
  const float behind = glm::dot(glm::vec3(offsetNow.x, 0, offsetNow.z), -truck.forward());
  EXPECT_LT(behind, 5.5f) << "the camera is inside or behind the wall";
  EXPECT_GT(behind, 3) << "it stays behind the truck";
}

}  // namespace
