#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/nav/register_nav.h"

namespace blz {

// A headless engine with navigation and a 40 x 40 m ground whose top is at y = 0.
struct NavTest : ::testing::Test {
  void SetUp() override {
    Log::setEcho(false);
    registerNavTypes();
    addSurface("Ground", {0, -0.5f, 0}, {40, 1, 40});
  }

  NavSurface& addSurface(const char* name, const glm::vec3& position, const glm::vec3& size,
                         int area = 0) {
    auto& object = engine.createObject(name);
    object.setPosition(position);
    auto& surface = object.addComponent<NavSurface>();
    surface.size = size;
    surface.area = area;
    return surface;
  }

  NavObstacle& addObstacle(const char* name, const glm::vec3& position, const glm::vec3& size) {
    auto& object = engine.createObject(name);
    object.setPosition(position);
    auto& obstacle = object.addComponent<NavObstacle>();
    obstacle.size = size;
    return obstacle;
  }

  NavAgent& addAgent(const glm::vec3& position) {
    auto& object = engine.createObject("Walker");
    object.setPosition(position);
    return object.addComponent<NavAgent>();
  }

  // Runs frames until the agent has no path left, at most `seconds`; returns the seconds taken.
  double walk(NavAgent& agent, double seconds) {
    const double start = engine.time().gameClock();
    while (agent.hasPath() && engine.time().gameClock() - start < seconds) engine.runFrame();
    return engine.time().gameClock() - start;
  }

  Engine engine;
  NavigationSystem& nav = NavigationSystem::install(engine);
};

}  // namespace blz
