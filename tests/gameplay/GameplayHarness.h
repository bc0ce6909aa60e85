#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/PreferenceKeys.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/gameManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTypes.h"

// One run of the game on the small gameplay scene of fixtures/: memory-only preferences and
// analytics, headless sound and device, links caught instead of opened.
class GameplayHarness {
 public:
  GameplayHarness() {
    blz::Log::setEcho(false);
    blz::Log::clear();
    blz::registerUiTypes();
    blz::registerAudioTypes();
    game::registerGameplayTypes();
    engine.setService<blz::PreferenceStore>(&prefs);
    engine.setService<blz::AnalyticsService>(&analytics);
    blz::AudioSystem::install(engine, true);
    device = &blz::Device::install(engine, {});
    device->setLinkOpener([this](const std::string& link) {
      openedLinks.push_back(link);
      return true;
    });
  }

  // Plays the stored level number `levelNumber` (1 to 10) as after the game's first load, up
  // to the end of the scene's first frame.
  void start(int levelNumber) {
    prefs.writeInt(game::keys::kFirstPlay, 1);
    prefs.writeInt(game::keys::kLevelNumber, levelNumber);
    load();
  }
  void load() {
    engine.loadSceneNow("GamePlay");
    engine.runFrame();
  }
  // Runs until the loading routine of next, retry or menu has loaded the scene again.
  void finishLoading() { engine.runFor(7.1); }

  game::gameManager& gm() const { return *game::gameManager::instance.get(); }
  blz::SceneObject& dialog(std::size_t slot) const { return *gm().Dialogs.at(slot); }
  blz::SceneObject& object(const std::string& path) const {
    for (auto& root : engine.roots()) {
      if (root->name() == path) return *root;
      const auto slash = path.find('/');
      if (slash != std::string::npos && root->name() == path.substr(0, slash))
        if (auto* found = root->findChild(path.substr(slash + 1))) return *found;
    }
    throw std::runtime_error("no object " + path);
  }

  // Events as "Name/Key/Value", oldest first.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& event : analytics.recorded())
      for (const auto& [key, value] : event.parameters)
        out.push_back(event.name + "/" + key + "/" + value);
    return out;
  }

  static blz::AssetRef<blz::Sprite> sprite(const std::string& name) {
    return {name, std::make_shared<blz::Sprite>()};
  }

  static blz::EngineConfig config() {
    blz::EngineConfig config;
    config.contentDir = std::filesystem::path(BLZ_SOURCE_DIR) / "tests/gameplay/fixtures/content";
    return config;
  }

  // Declared before the engine, which is destroyed first.
  blz::PreferenceStore prefs;
  blz::AnalyticsService analytics;
  blz::Engine engine{config()};
  blz::Device* device = nullptr;
  std::vector<std::string> openedLinks;
};
