/*
 * Gives the UI tests a headless engine and a component that records what widgets call on it. The
 * component is registered by name, so a scene file can bind a widget to its operations, and a test
 * then reads the counters and lists. The engine exists as soon as the fixture does, input and UI
 * are installed before each test, and the menu scene is loaded only when a test asks for it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/register_ui.h"

namespace blz::testing {

// What the fixture scene's widgets call.
class Receiver : public Behaviour {
 public:
  int clicks = 0;
  int total = 0;
  std::vector<bool> flags;
  std::vector<float> volumes;
  void Count() { ++clicks; }
  void Add(int amount) { total += amount; }
  void SetFlag(bool on) { flags.push_back(on); }
  void SetVolume(float volume) { volumes.push_back(volume); }
};

// A headless engine with input and UI, and the fixture scene Menu.json loaded.
class UiTest : public ::testing::Test {
 protected:
  static std::string dir() { return std::string(BLZ_SOURCE_DIR) + "/tests/platform/ui/fixtures/"; }
  static EngineConfig config() {
    EngineConfig c;
    c.contentDir = dir() + "content";
    return c;
  }
  // GoogleTest runs this once for each suite built on the fixture, before its first engine exists,
  // while the registry is global. Scenes that name Receiver can therefore be loaded by any test
  // here.
  static void SetUpTestSuite() {
    registerUiTypes();
    TypeRegistry::global()
        .component<Receiver>("Receiver")
        .op("Count", &Receiver::Count)
        .op("Add", &Receiver::Add)
        .op("SetFlag", &Receiver::SetFlag)
        .op("SetVolume", &Receiver::SetVolume);
  }
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    InputSystem::install(engine, true);
    UiSystem::install(engine);
  }
  void loadMenu() { engine.loadSceneNow("Menu"); }

  SceneObject& object(const char* path) {
    SceneObject* o = engine.find(path);
    // Throwing fails the test with the path in the message, where a null reference would crash the
    // whole program.
    if (!o) throw std::runtime_error(std::string("no object ") + path);
    return *o;
  }
  template <class T>
  T& component(const char* path) {
    T* c = object(path).component<T>();
    if (!c) throw std::runtime_error(std::string("no such component on ") + path);
    return *c;
  }
  Receiver& receiver() { return component<Receiver>("Game"); }
  UiSystem& ui() { return *engine.system<UiSystem>(); }
  Input& input() { return engine.service<Input>(); }
  // The middle in screen pixels, the same units that the injected pointer and elementAt take.
  glm::vec2 centreOf(const char* path) {
    auto rect = ui().screenRect(object(path));
    if (!rect) throw std::runtime_error(std::string(path) + " is not on screen");
    return {rect->x + rect->width / 2, rect->y + rect->height / 2};
  }

  Engine engine{config()};
};

}  // namespace blz::testing
