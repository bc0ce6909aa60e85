#include <gtest/gtest.h>

#include <optional>

#include <glm/geometric.hpp>

#include "effects/WaterSplash.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestRun.h"

namespace {

using blz::SceneObject;

// A jet 3 m up on a truck, straight ahead (-z) at 10 m/s under gravity, over flat ground; the
// truck's cab stands right in front of the nozzle, as the cannon's own truck can.
struct JetRig {
  JetRig() {
    box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    SceneObject& truck = rig.engine.createObject("Truck");
    auto& body = truck.addComponent<blz::RigidBody>();
    body.movedByCode = true;
    body.fallsUnderGravity = false;
    SceneObject& cab = rig.engine.createObject("Cab", &truck);
    cab.setPosition({0, 2.8f, -1.5f});
    cab.addComponent<blz::BoxCollider>().size = {2.5f, 1.8f, 2};
    SceneObject& nozzle = rig.engine.createObject("Jet", &truck);
    nozzle.setPosition({0, 3, 0});
    jet = &nozzle.addComponent<blz::ParticleSystem>();
    jet->settings.direction = {0, 0, -1};
    jet->settings.startSpeed = 10;
    jet->settings.gravity = {0, -9.81f, 0};
    jet->settings.lifetime = 2;
    splash = &rig.engine.createObject("Splash", &nozzle);
    splash->setActive(false);
    droplets = &splash->addComponent<blz::ParticleSystem>();
    droplets->playOnEnable = false;
    splash->setActive(true);
    water = &nozzle.addComponent<game::WaterSplash>();
    water->jet = jet;
    water->splash = splash;
  }
  SceneObject& box(const char* name, glm::vec3 at, glm::vec3 size) {
    SceneObject& o = rig.engine.createObject(name);
    o.setPosition(at);
    o.addComponent<blz::BoxCollider>().size = size;
    return o;
  }

  support::TestRun rig{{.render = true}};
  blz::ParticleSystem* jet;
  SceneObject* splash;
  blz::ParticleSystem* droplets;
  game::WaterSplash* water;
};

TEST(WaterSplash, StandsWhereTheJetsArcFirstMeetsASurfaceFacingOutOfIt) {
  struct Case {
    std::optional<float> wallAt;  // z of a wall's face across the jet's way
    glm::vec3 lands, normal;
    float flight;
    const char* where;
  };
  // Falling 3 m takes 0.78 s, 7.8 m ahead; a wall 4 m ahead is met 0.4 s out, 0.78 m lower.
  for (const Case& c : {Case{std::nullopt, {0, 0, -7.82f}, {0, 1, 0}, 0.782f, "the road"},
                        Case{-4.0f, {0, 2.22f, -4}, {0, 0, 1}, 0.4f, "a building's face"}}) {
    JetRig rig;
    if (c.wallAt) rig.box("Wall", {0, 5, *c.wallAt - 1}, {20, 10, 2});
    rig.rig.engine.runFrame();
    const auto down = rig.water->landing();
    ASSERT_TRUE(down) << c.where;
    EXPECT_LT(glm::distance(down->point, c.lands), 0.2f) << c.where;
    EXPECT_GT(glm::dot(down->normal, c.normal), 0.99f) << c.where;
    EXPECT_NEAR(down->flightSeconds, c.flight, 0.03f) << c.where;

    rig.rig.engine.runFor(c.flight + 0.1);
    EXPECT_TRUE(rig.droplets->playing()) << c.where;
    EXPECT_LT(glm::distance(rig.splash->position(), c.lands), 0.2f) << c.where;
    EXPECT_GT(glm::dot(rig.splash->rotation() * glm::vec3(0, 1, 0), c.normal), 0.99f) << c.where;
  }
}

TEST(WaterSplash, WaitsForTheFirstWaterAndStopsWhenTheJetLandsNowhere) {
  JetRig rig;
  rig.rig.engine.runFor(0.5);
  EXPECT_FALSE(rig.droplets->playing()) << "the water is still in the air";
  rig.rig.engine.runFor(0.4);
  ASSERT_TRUE(rig.droplets->playing());
  // Nothing left within the jet's reach: no splash.
  rig.rig.engine.destroy(*rig.rig.engine.find("Ground"));
  rig.rig.engine.runFrames(2);
  EXPECT_FALSE(rig.water->landing());
  EXPECT_FALSE(rig.droplets->playing());
  // Switched off and on again (the next parking), it waits for the water once more.
  rig.box("Ground", {0, -0.5f, 0}, {200, 1, 200});
  rig.jet->object().setActive(false);
  rig.rig.engine.runFrame();
  rig.jet->object().setActive(true);
  rig.rig.engine.runFor(0.3);
  EXPECT_FALSE(rig.droplets->playing());
  rig.rig.engine.runFor(0.6);
  EXPECT_TRUE(rig.droplets->playing());
}

}  // namespace
