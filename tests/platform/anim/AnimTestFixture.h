/*
 * Lets a test build a state machine in code: keys go into tracks, tracks into a state's clip, and
 * the test then assigns transitions to its states. The engine and its animation system exist
 * before SetUp registers the types. A test body can therefore load a scene straight away.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/register_anim.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace blz {

// A headless engine with the animation system, and small builders of state machines.
struct AnimTest : ::testing::Test {
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    registerAnimTypes();
  }

  static AnimKey key(float time, glm::vec3 value) { return {time, value}; }
  static AnimTrack track(AnimProperty property, std::vector<AnimKey> keys, std::string path = {}) {
    return {std::move(path), property, std::move(keys)};
  }
  static AnimState state(std::string name, std::vector<AnimTrack> tracks = {}, bool loop = false) {
    AnimState s;
    s.name = std::move(name);
    s.clip.tracks = std::move(tracks);
    s.clip.loop = loop;
    return s;
  }
  static AnimTransition when(std::string to, std::string parameter,
                             AnimConditionMode mode = AnimConditionMode::IsTrue, int value = 0) {
    return {std::move(to), {{std::move(parameter), mode, value}}};
  }

  Animator& addAnimator(const char* name = "Animated") {
    return engine.createObject(name).addComponent<Animator>();
  }

  // Degrees between two rotations.
  static float degreesBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negation are the same rotation, hence abs. min stops rounding from
    // lifting the dot above 1, where acos gives NaN. A dot of 0.866 gives 2 * 30 = 60 degrees.
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
  }

  Engine engine;
  // Must stay declared after engine, which it is installed on.
  AnimationSystem& animation = AnimationSystem::install(engine);
};

}  // namespace blz
