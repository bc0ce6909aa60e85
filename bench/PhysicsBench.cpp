// One physics step of a level-sized world: a fire truck driving round on its ray-cast wheels,
// 500 fixed colliders (ground, buildings, kerbs), 20 trigger zones and a water jet keeping about
// 300 colliding particles in the air. Goal: under 0.5 ms a step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/bridge/PhysicsBridge.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using blz::SceneObject;

// Holds the truck at about 30 km/h on a tight circle round the square.
class CircleDriver : public blz::Behaviour {
 public:
  blz::VehicleController* vehicle = nullptr;
  void onPhysicsStep() override {
    vehicle->setBotInput({vehicle->speedKmh() < 30 ? 0.6f : 0.0f, 0, 0.6f, false});
  }
};

class Level {
 public:
  Level() {
    blz::Log::setEcho(false);
    blz::PhysicsBridge::install(engine);
    box("Ground", {0, -0.5f, 0}, {500, 1, 500});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < 499; ++i) {  // buildings and kerbs on a grid, with streets between
      const float x = -240 + 20 * static_cast<float>(i % 25) + 4 * unit(random);
      const float z = -240 + 24 * static_cast<float>(i / 25) + 4 * unit(random);
      if (std::abs(x) < 45 && std::abs(z) < 45) {  // the square: kerbs round its edge
        box("Kerb", {x, 0.1f, z + (z < 0 ? -20.0f : 20.0f)}, {6, 0.2f, 1});
        continue;
      }
      const glm::vec3 size{6 + 6 * unit(random), 4 + 12 * unit(random), 6 + 6 * unit(random)};
      box("Building", {x, size.y / 2, z}, size)
          .setRotation(blz::quatFromEuler({0, 30 * unit(random), 0}));
    }
    for (int i = 0; i < 20; ++i) {
      const float angle = static_cast<float>(i) * 0.314f;  // a ring of zones on the truck's circle
      SceneObject& zone =
          box("Zone", {13 + 13 * std::cos(angle), 1, 13 * std::sin(angle)}, {2, 2, 2});
      zone.component<blz::BoxCollider>()->passThrough = true;
    }
    truck = &engine.createObject("Truck");
    truck->addComponent<blz::RigidBody>();
    SceneObject& hull = engine.createObject("Body", truck);
    hull.setLocalPosition({0, 1.5f, 0});
    hull.addComponent<blz::BoxCollider>().size = {2.4f, 1.6f, 6.5f};
    vehicle = &truck->addComponent<blz::VehicleController>();
    truck->addComponent<CircleDriver>().vehicle = vehicle;  // round the square, through the zones
    SceneObject& nozzle = engine.createObject("Nozzle", truck);
    nozzle.setLocalPosition({0, 3, 0});
    jet = &nozzle.addComponent<blz::ParticleSystem>();
    jet->settings.rate = 150;
    jet->settings.lifetime = 2;
    jet->settings.startSpeed = 12;
    jet->settings.direction = {0, 1, -0.3f};  // up in an arc: about 300 in the air at once
    jet->settings.spreadAngle = 8;
    jet->settings.gravity = {0, -9.81f, 0};
    jet->collides = true;
    for (int i = 0; i < 150; ++i) step();  // 3 s: driving, and the jet at full flow
    if (std::getenv("BLZ_BENCH_TRACE"))
      for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 50; ++j) step();
        std::printf("x %.1f z %.1f km/h %.1f particles %zu\n", truck->position().x,
                    truck->position().z, vehicle->speedKmh(), jet->particles.size());
      }
  }
  // A frame of 0.02 s is exactly one physics step.
  void step() { engine.runFrame(blz::Time::kPhysicsStep); }
  SceneObject& box(const std::string& name, glm::vec3 at, glm::vec3 size) {
    SceneObject& o = engine.createObject(name);
    o.setPosition(at);
    o.addComponent<blz::BoxCollider>().size = size;
    return o;
  }

  blz::Engine engine;
  SceneObject* truck = nullptr;
  blz::VehicleController* vehicle = nullptr;
  blz::ParticleSystem* jet = nullptr;
};

// A whole frame of one step: the truck's controller, the world step, contacts, particles.
void BM_PhysicsStepLevel(benchmark::State& state) {
  Level level;
  for (auto _ : state) level.step();
  auto& world = *level.engine.system<blz::PhysicsWorld>();
  state.counters["colliders"] = static_cast<double>(world.colliderCount());
  state.counters["particles"] = static_cast<double>(level.jet->particles.size());
  state.counters["kmh"] = level.vehicle->speedKmh();
}
BENCHMARK(BM_PhysicsStepLevel)->Unit(benchmark::kMicrosecond);

// The world's own part of it (sync, Bullet, contacts, particles), without the frame around it.
void BM_PhysicsWorldStep(benchmark::State& state) {
  Level level;
  auto& world = *level.engine.system<blz::PhysicsWorld>();
  for (auto _ : state) world.physicsStep(level.engine, blz::Time::kPhysicsStep);
  state.counters["particles"] = static_cast<double>(level.jet->particles.size());
}
BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
