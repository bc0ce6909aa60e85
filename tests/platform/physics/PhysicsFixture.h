#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

// A headless engine with a physics world and helpers to build simple scenes.
class PhysicsFixture : public ::testing::Test {
 protected:
  void SetUp() override { blz::Log::setEcho(false); }

  blz::PhysicsWorld& world() { return blz::PhysicsWorld::of(engine); }

  blz::SceneObject& staticBox(const std::string& name, glm::vec3 position, glm::vec3 size,
                              bool trigger = false) {
    blz::SceneObject& o = engine.createObject(name);
    o.setPosition(position);
    auto& box = o.addComponent<blz::BoxCollider>();
    box.size = size;
    box.passThrough = trigger;
    return o;
  }

  // A box body floating free of gravity, so only what the test does moves it.
  blz::RigidBody& body(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1)) {
    blz::SceneObject& o = engine.createObject(name);
    o.setPosition(position);
    o.addComponent<blz::BoxCollider>().size = size;
    auto& rb = o.addComponent<blz::RigidBody>();
    rb.fallsUnderGravity = false;
    return rb;
  }

  // Runs whole frames until `steps` more physics steps have passed.
  void runSteps(int steps) {
    const auto target = world().stepCount() + static_cast<std::uint64_t>(steps);
    while (world().stepCount() < target) engine.runFrame();
  }

  blz::Engine engine;
};
