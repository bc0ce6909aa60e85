/*
 * Runs particle systems inside a windowless engine and checks emission, bursts, stopping, motion,
 * simulation space, hand-over to physics and loading from scenes. Tests begin with settings that
 * emit nothing by themselves, then switch on just what they examine. Time advances through the
 * engine, by single frames or by seconds, and the results are read from the live particles. Since
 * lives last 100 seconds unless a test shortens them, counts change only through emission,
 * clearing or killing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"

using blz::Engine;
using blz::ParticleSettings;
using blz::ParticleSystem;

namespace {

// Stands in for the physics system: steps colliding particle systems in its fixed steps.
class FakePhysics : public blz::EngineSystem {
 public:
  // Colliding systems alone are stepped here; the others are left to the engine's ordinary frames.
  void physicsStep(Engine& engine, double step) override {
    for (ParticleSystem* p : engine.findComponents<ParticleSystem>())
      if (p->collides) p->simulate(static_cast<float>(step));
  }
};

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blz::Log::setEcho(false);
    blz::RenderSystem::install(engine, nullptr);
  }
  // A system with nothing random: straight along +y, no gravity, long lives.
  ParticleSystem& addSystem(ParticleSettings settings = plain()) {
    blz::SceneObject& o = engine.createObject("Emitter");
    // The object is off while the component is added and set up, because activation starts
    // playing. Switched on any earlier, the system would start before it had these settings.
    o.setActive(false);
    auto& p = o.addComponent<ParticleSystem>();
    p.settings = settings;
    o.setActive(true);
    return p;
  }
  static ParticleSettings plain() {
    ParticleSettings s;
    s.rate = 0;
    s.lifetime = 100;
    s.startSpeed = 0;
    s.spreadAngle = 0;
    return s;
  }
  Engine engine;
};

TEST_F(ParticleSystemTest, RateEmitsSteadilyUpToTheLimit) {
  ParticleSettings s = plain();
  s.rate = 30;
  ParticleSystem& p = addSystem(s);
  engine.runFor(1.0);
  // 30 a second for one second gives 30, give or take one for where the frames fall.
  EXPECT_NEAR(p.aliveCount(), 30, 1);

  s.rate = 1000;
  s.maxParticles = 50;
  ParticleSystem& capped = addSystem(s);
  engine.runFor(1.0);
  // Without the limit about 1000 would be alive, as none dies within the second.
  EXPECT_EQ(capped.aliveCount(), 50);
}

TEST_F(ParticleSystemTest, BurstsFireEachCycleAndAOneShotSystemStops) {
  ParticleSettings s = plain();
  s.duration = 1;
  // Five at the start of each one-second cycle and three at its middle. The looping system
  // therefore counts 5, then 8 after half a second, then 13 once the second cycle begins; the
  // one-shot system stays at 8.
  s.bursts = {{0, 5}, {0.5f, 3}};
  ParticleSystem& looping = addSystem(s);
  s.looping = false;
  ParticleSystem& once = addSystem(s);

  engine.runFrame();
  EXPECT_EQ(looping.aliveCount(), 5);
  engine.runFor(0.6);
  EXPECT_EQ(looping.aliveCount(), 8);
  engine.runFor(0.5);  // into the second cycle
  EXPECT_EQ(looping.aliveCount(), 13);
  EXPECT_EQ(once.aliveCount(), 8);
  EXPECT_FALSE(once.playing());
  engine.runFor(1.0);
  EXPECT_EQ(once.aliveCount(), 8);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishAndPlayStartsAgain) {
  ParticleSettings s = plain();
  s.rate = 20;
  s.lifetime = 1;
  ParticleSystem& p = addSystem(s);
  engine.runFor(0.5);
  const int live = p.aliveCount();
  ASSERT_GT(live, 5);
  p.stop();
  engine.runFor(0.2);
  // At 20 a second about 10 are alive at the stop. The oldest is then about 0.5 s old and lives 1
  // s, so 0.2 s later some must remain, and after a further second none can.
  EXPECT_LE(p.aliveCount(), live);
  EXPECT_GT(p.aliveCount(), 0);
  engine.runFor(1.0);
  EXPECT_EQ(p.aliveCount(), 0);
  EXPECT_FALSE(p.busy());
  p.play();
  engine.runFor(0.5);
  EXPECT_GT(p.aliveCount(), 5);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndActivationPlaysAgain) {
  ParticleSettings s = plain();
  s.rate = 20;
  ParticleSystem& p = addSystem(s);
  engine.runFor(0.5);
  p.object().setActive(false);
  // The particles had nearly 100 seconds left, so it is the deactivation that removes them.
  EXPECT_EQ(p.aliveCount(), 0);
  p.object().setActive(true);
  EXPECT_TRUE(p.playing());

  p.playOnEnable = false;
  p.object().setActive(false);
  p.object().setActive(true);
  engine.runFor(0.5);
  // Had activation started it, half a second at 20 a second would have left about 10.
  EXPECT_EQ(p.aliveCount(), 0);
}

TEST_F(ParticleSystemTest, SpeedConeAndGravity) {
  ParticleSettings s = plain();
  s.startSpeed = 10;
  s.gravity = {0, -10, 0};
  ParticleSystem& straight = addSystem(s);
  straight.emit(1);
  engine.runFor(1.0);
  const blz::Particle& up = straight.particles[0];
  EXPECT_NEAR(up.velocity.y, 0, 1e-3f);
  // After one second: 10 * 1 - 10 * 1 / 2 = 5, with the speed just down to zero. The tolerance
  // allows for stepping in frames.
  EXPECT_NEAR(up.position.y, 5, 0.1f);  // v t - g t^2 / 2

  s.gravity = {0, 0, 0};
  s.direction = {0, 0, -1};
  s.spreadAngle = 10;
  ParticleSystem& cone = addSystem(s);
  cone.object().setAngles({0, 90, 0});  // forward is now -x
  cone.emit(200);
  // A dot product of unit vectors is the cosine of the angle between them, so staying within 10
  // degrees means at least cos 10, about 0.985. The small margin absorbs float rounding.
  const float minCos = std::cos(glm::radians(10.0f)) - 1e-4f;
  for (const blz::Particle& p : cone.particles)
    EXPECT_GE(glm::dot(glm::normalize(cone.worldVelocity(p)), glm::vec3(-1, 0, 0)), minCos);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingEmitterLocalOnesFollow) {
  ParticleSettings s = plain();
  ParticleSystem& world = addSystem(s);
  s.space = blz::SimulationSpace::Local;
  ParticleSystem& local = addSystem(s);
  world.emit(1);
  local.emit(1);
  // Moved after emitting: only particles already alive can show the difference between the two
  // spaces.
  world.object().setPosition({10, 0, 0});
  local.object().setPosition({10, 0, 0});
  engine.runFrame();
  EXPECT_EQ(world.worldPosition(world.particles[0]), glm::vec3(0));
  EXPECT_EQ(local.worldPosition(local.particles[0]), glm::vec3(10, 0, 0));
}

TEST_F(ParticleSystemTest, CollidingSystemIsSteppedOnlyByPhysicsOnceItTakesOver) {
  engine.addSystem(std::make_unique<FakePhysics>());
  ParticleSystem& p = addSystem();
  p.collides = true;
  p.emit(3);
  engine.runFor(1.0);
  EXPECT_TRUE(p.steppedByPhysics());
  // Stepped by both the frames and physics, the age would come out near 2.
  EXPECT_NEAR(p.particles[0].age, 1.0, 0.03);  // not stepped twice

  // Marks the last of the three so it can be recognised after the kill. Killing does not keep the
  // order, so an index held from before may name another particle afterwards.
  p.particles[2].lifetime = 7;
  p.kill(0);
  EXPECT_EQ(p.aliveCount(), 2);
  EXPECT_FLOAT_EQ(p.particles[0].lifetime, 7);  // the last one took the killed one's place
  p.kill(5);                                    // no such particle: nothing happens
  EXPECT_EQ(p.aliveCount(), 2);
}

TEST_F(ParticleSystemTest, SceneStartsFromAPresetAndOverridesIt) {
  engine.loadSceneNow(BLZ_SOURCE_DIR "/tests/platform/render/fixtures/WaterJet.json");
  auto* jet = engine.findComponent<ParticleSystem>();
  ASSERT_NE(jet, nullptr);
  const ParticleSettings preset = ParticleSettings::preset(blz::ParticlePreset::WaterJet);
  EXPECT_FLOAT_EQ(jet->settings.startSpeed, 25);
  // Compared with the preset itself, so retuning the preset does not break these lines; the speed
  // of 25 is fixed and has to match the scene.
  EXPECT_FLOAT_EQ(jet->settings.rate, preset.rate);
  EXPECT_EQ(jet->settings.gravity, preset.gravity);
  EXPECT_TRUE(jet->collides);
  engine.runFor(0.5);
  EXPECT_GT(jet->aliveCount(), 30);

  try {
    engine.loadSceneNow(BLZ_SOURCE_DIR "/tests/platform/render/fixtures/BadParticles.json");
    FAIL() << "the load should fail";
  } catch (const blz::SceneLoadError& e) {
    // The message must name both the component's field and the offending key, so a faulty scene
    // can be traced to its line.
    EXPECT_NE(std::string(e.what()).find("ParticleSystem.settings"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("speed"), std::string::npos) << e.what();
  }
}

}  // namespace
