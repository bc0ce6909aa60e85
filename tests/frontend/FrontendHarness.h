#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

#include "frontend/FrontendTypes.h"
#include "monetisation/MonetisationTypes.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/UiTypes.h"

// One run of the game on fixture scenes (tests/<folder>/fixtures/content): memory-only
// preferences and analytics, headless input, sound and device, links caught instead of opened.
// Restarting the program is a new harness on the same preferences.
class FrontendHarness {
 public:
  explicit FrontendHarness(std::shared_ptr<blz::PreferenceStore> store = nullptr,
                           const std::string& folder = "frontend")
      : prefs(store ? std::move(store) : std::make_shared<blz::PreferenceStore>()),
        engine(config(folder)) {
    blz::Log::setEcho(false);
    blz::Log::clear();
    blz::registerUiTypes();
    blz::registerAudioTypes();
    blz::registerAnimTypes();
    game::registerMonetisationTypes();
    game::registerFrontendTypes();
    engine.setService<blz::PreferenceStore>(prefs.get());
    engine.setService<blz::AnalyticsService>(&analytics);
    blz::InputSystem::install(engine, true);
    blz::AudioSystem::install(engine, true);
    device = &blz::Device::install(engine, {});
    device->setLinkOpener([this](const std::string& link) {
      openedLinks.push_back(link);
      return true;
    });
  }

  blz::SceneObject& object(const std::string& path) const {
    const auto slash = path.find('/');
    for (auto& root : engine.roots()) {
      if (root->name() == path) return *root;
      if (slash != std::string::npos && root->name() == path.substr(0, slash))
        if (auto* found = root->findChild(path.substr(slash + 1))) return *found;
    }
    throw std::runtime_error("no object " + path);
  }
  template <class T>
  T& component(const std::string& path) const {
    if (T* c = object(path).component<T>()) return *c;
    throw std::runtime_error("no such component on " + path);
  }
  bool active(const std::string& path) const { return object(path).activeFlag(); }

  // Holds the back key (Escape) down for one frame.
  void pressBack() {
    input().injectKey(SDL_SCANCODE_ESCAPE, true);
    engine.runFrame();
    input().injectKey(SDL_SCANCODE_ESCAPE, false);
    engine.runFrame();
  }
  blz::Input& input() { return engine.service<blz::Input>(); }

  // The error lines logged in this run (a failing callback is logged and skipped).
  static std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (const auto& line : blz::Log::lines())
      if (line.level == blz::LogLevel::Error) out.push_back(line.text);
    return out;
  }

  // Events as "Name/Key/Value", oldest first.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& event : analytics.recorded())
      for (const auto& [key, value] : event.parameters)
        out.push_back(event.name + "/" + key + "/" + value);
    return out;
  }

  // A clip of `seconds` of silence, so a source that plays it counts as playing that long.
  static blz::AssetRef<blz::SoundClip> clip(double seconds) {
    const int rate = 48000;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    return {"test", std::make_shared<blz::SoundClip>("test", std::vector<float>(frames), 1, rate)};
  }

  // "content" is the game's own content; other names are tests/<folder>/fixtures/content.
  static blz::EngineConfig config(const std::string& folder) {
    blz::EngineConfig c;
    const std::filesystem::path source(BLZ_SOURCE_DIR);
    c.contentDir =
        folder == "content" ? source / "content" : source / "tests" / folder / "fixtures/content";
    return c;
  }

  // Declared before the engine, which is destroyed first.
  std::shared_ptr<blz::PreferenceStore> prefs;
  blz::AnalyticsService analytics;
  blz::Engine engine;
  blz::Device* device = nullptr;
  std::vector<std::string> openedLinks;
};
