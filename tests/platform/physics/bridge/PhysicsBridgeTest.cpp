/*
 * Runs the bridge between physics and the input and rendering sides inside a whole engine. One
 * test sends a particle system's particles through the physics world and counts the hits on a
 * target; the other injects pointer presses, which travel through the main camera to the collider
 * under them. SetUp installs input, pointer dispatch and the bridge, and everything then happens
 * as frames run.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerDispatch.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/bridge/PhysicsBridge.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

using blz::SceneObject;

namespace {

// Counts what reaches its object.
class Target : public blz::Behaviour {
 public:
  int hits = 0, presses = 0, drags = 0;
  void onParticleHit(SceneObject&) override { ++hits; }
  void onPointerPress() override { ++presses; }
  void onPointerDrag() override { ++drags; }
};

class PhysicsBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blz::Log::setEcho(false);
    input = &blz::InputSystem::install(engine, true).input();
    blz::PointerDispatch::install(engine);
    blz::PhysicsBridge::install(engine);
  }
  SceneObject& box(const std::string& name, glm::vec3 at, glm::vec3 size) {
    SceneObject& o = engine.createObject(name);
    o.setPosition(at);
    o.addComponent<blz::BoxCollider>().size = size;
    return o;
  }
  blz::Engine engine;
  blz::Input* input = nullptr;
};

TEST_F(PhysicsBridgeTest, ACollidingWaterJetHitsWhatItIsAimedAtInProportionToItsRate) {
  // A truck with its nozzle inside its body, spraying 50 particles a second along -z.
  SceneObject& truck = box("Truck", glm::vec3(0), glm::vec3(3, 2, 6));
  // Moved only by code, the truck stays put under the spray and turns when the test turns it.
  truck.addComponent<blz::RigidBody>().movedByCode = true;
  SceneObject& nozzle = engine.createObject("Nozzle", &truck);
  auto& jet = nozzle.addComponent<blz::ParticleSystem>();
  jet.settings.rate = 50;
  jet.settings.lifetime = 2;
  jet.settings.startSpeed = 15;
  jet.settings.direction = {0, 0, -1};
  jet.settings.spreadAngle = 0;
  jet.collides = true;
  auto& fire = box("Fire", glm::vec3(0, 0, -15), glm::vec3(4, 4, 1)).addComponent<Target>();

  engine.runFor(2);
  jet.stop();
  // The fire's face is 14.5 m away, about 0.97 s at 15 m/s. That is within the lifetime of 2 s,
  // and this wait lets the last particles land.
  engine.runFor(1.5);
  EXPECT_NEAR(fire.hits, 100, 10);  // 50 a second for 2 s, all of them reaching it
  EXPECT_TRUE(jet.particles.empty());
  // A stopped jet with no particles left still counts as a source while it collides.
  EXPECT_EQ(engine.system<blz::PhysicsBridge>()->particleSourceCount(), 1u);

  // The nozzle is the truck's child, so the half turn swings its spray from -z to +z.
  truck.setRotation(blz::quatFromEuler(glm::vec3(0, 180, 0)));  // aimed away
  fire.hits = 0;
  jet.play();
  engine.runFor(2);
  EXPECT_EQ(fire.hits, 0);

  jet.collides = false;  // back to the renderer's stepping
  // The bridge drops the source as a frame runs; particles already in the air are kept.
  engine.runFrame();
  EXPECT_EQ(engine.system<blz::PhysicsBridge>()->particleSourceCount(), 0u);
  EXPECT_FALSE(jet.particles.empty());
}

TEST_F(PhysicsBridgeTest, APointerPressReachesTheColliderUnderItThroughTheMainCamera) {
  SceneObject& eye = engine.createObject("MainCamera");
  eye.setTag("MainCamera");
  eye.addComponent<blz::Camera>();
  auto& sign = box("Sign", glm::vec3(0, 0, -10), glm::vec3(2)).addComponent<Target>();
  // Each change of the pointer gets a frame of its own, so that a press is seen before its
  // release.
  input->injectPointer(glm::vec2(900, 360), true);  // beside it
  engine.runFrame();
  input->injectPointer(glm::vec2(900, 360), false);
  engine.runFrame();
  EXPECT_EQ(sign.presses, 0);
  input->injectPointer(glm::vec2(640, 360), true);  // the middle of the screen
  // The first frame reports the press and the two after it, with the pointer still down, a drag
  // each; the release adds none.
  engine.runFrames(3);
  input->injectPointer(glm::vec2(640, 360), false);
  engine.runFrame();
  EXPECT_EQ(sign.presses, 1);
  EXPECT_EQ(sign.drags, 2);
}

}  // namespace
