/*
 * Gives vehicle tests a truck built in code instead of loaded from a scene. SetUp makes the
 * ground, the body, its hull and the controller; tests then steer through drive, advance time with
 * seconds and read the speed from the rigid body, independently of the controller's own figure.
 */
#pragma once

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"

// A headless engine with input, a large flat ground and one fire truck standing on it.
class TruckFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    blz::Log::setEcho(false);
    input = &blz::InputSystem::install(engine, true).input();
    // Centred at -0.5 and 1 high, so its top is at y = 0.
    ground = &box("Ground", glm::vec3(0, -0.5f, 0), glm::vec3(2000, 1, 2000));
    truck = &engine.createObject("Truck");
    truck->setTag("Player");
    body = &truck->addComponent<blz::RigidBody>();
    blz::SceneObject& hull = engine.createObject("Body", truck);
    hull.setLocalPosition(glm::vec3(0, 1.5f, 0));
    // Reaches from y = 0.7 to 2.3, leaving the space below for the wheels.
    hull.addComponent<blz::BoxCollider>().size = glm::vec3(2.4f, 1.6f, 6.5f);
    vehicle = &truck->addComponent<blz::VehicleController>();
  }

  blz::SceneObject& box(const std::string& name, glm::vec3 at, glm::vec3 size) {
    blz::SceneObject& o = engine.createObject(name);
    o.setPosition(at);
    o.addComponent<blz::BoxCollider>().size = size;
    return o;
  }
  void seconds(double s) { engine.runFor(s); }
  float speedMs() const { return glm::length(body->velocity()); }
  void drive(float throttle, float steer = 0, float brake = 0) {
    // VehicleInput takes the brake before the steer, the reverse of drive's parameters.
    vehicle->setBotInput({throttle, brake, steer, false});
  }

  blz::Engine engine;
  blz::Input* input = nullptr;
  blz::SceneObject* ground = nullptr;
  blz::SceneObject* truck = nullptr;
  blz::RigidBody* body = nullptr;
  blz::VehicleController* vehicle = nullptr;
};
