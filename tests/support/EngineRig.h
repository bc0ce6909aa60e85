#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

// A bare headless engine for components that need only the engine layer: input, the render
// system (light, fog, markers), sound and an in-memory preference store; objects are built in
// the test.
struct EngineRig {
  EngineRig() {
    blz::Log::setEcho(false);
    blz::Log::clear();
    blz::InputSystem::install(engine, true);
    blz::RenderSystem::install(engine, nullptr);
    blz::AudioSystem::install(engine, true);
    engine.setService<blz::PreferenceStore>(&prefs);
  }

  blz::Input& input() { return engine.service<blz::Input>(); }
  blz::RenderSystem& render() { return engine.service<blz::RenderSystem>(); }

  // A key held down for one frame, then let go.
  void tapKey(SDL_Scancode key) {
    input().injectKey(key, true);
    engine.runFrame();
    input().injectKey(key, false);
    engine.runFrame();
  }
  blz::Camera& camera(const std::string& name, glm::vec3 position) {
    auto& object = engine.createObject(name);
    object.setPosition(position);
    return object.addComponent<blz::Camera>();
  }

  // A clip of `seconds` of silence, so a source that plays it counts as playing that long.
  static blz::AssetRef<blz::SoundClip> silence(const std::string& name, double seconds) {
    const int rate = 48000;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    return {name, std::make_shared<blz::SoundClip>(name, std::vector<float>(frames), 1, rate)};
  }

  static std::vector<std::string> lines(blz::LogLevel level) {
    std::vector<std::string> out;
    for (const auto& line : blz::Log::lines())
      if (line.level == level) out.push_back(line.text);
    return out;
  }

  blz::PreferenceStore prefs;  // before the engine, which is destroyed first
  blz::Engine engine;
};
