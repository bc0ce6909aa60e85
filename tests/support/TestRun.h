#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Sprite.h"
#include "support/SceneQuery.h"

namespace support {

// One headless run of the engine for the tests of a game folder: fixture scenes
// (tests/<folder>/fixtures/content, or the game's own content for "content"), memory-only
// preferences and analytics, headless sound and device (and input when asked), links caught
// instead of opened. Restarting the program is a new run on the same preferences. Each test
// registers the types its scenes use.
class TestRun {
 public:
  struct Options {
    std::string content;                            // the folder of fixtures/, or "content"
    std::shared_ptr<blz::PreferenceStore> prefs{};  // a store kept from an earlier run
    bool input = false;                             // install the headless input system
  };

  explicit TestRun(Options options)
      : prefs(options.prefs ? std::move(options.prefs) : std::make_shared<blz::PreferenceStore>()),
        engine(config(options.content)) {
    blz::Log::setEcho(false);
    blz::Log::clear();
    engine.setService<blz::PreferenceStore>(prefs.get());
    engine.setService<blz::AnalyticsService>(&analytics);
    if (options.input) blz::InputSystem::install(engine, true);
    blz::AudioSystem::install(engine, true);
    device = &blz::Device::install(engine, {});
    device->setLinkOpener([this](const std::string& link) {
      openedLinks.push_back(link);
      return true;
    });
  }
  TestRun(const TestRun&) = delete;
  TestRun& operator=(const TestRun&) = delete;

  // The object at a path from a scene root ("Menu/Settings/Ok"), active or not; throws when
  // there is none.
  blz::SceneObject& object(std::string_view path) const { return SceneQuery::object(engine, path); }
  template <class T>
  T& component(std::string_view path) const {
    return SceneQuery::component<T>(engine, path);
  }
  // Whether the object's own active flag is set (its parents aside).
  bool active(std::string_view path) const { return object(path).activeFlag(); }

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
  static blz::AssetRef<blz::Sprite> sprite(const std::string& name) {
    return {name, std::make_shared<blz::Sprite>()};
  }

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

}  // namespace support
