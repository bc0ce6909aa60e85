#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace blz {

class Engine;
class PreferenceStore;
class AnalyticsService;
class Window;

// Everything a run of the game needs around its engine: the services the game reaches through
// the engine (preferences, analytics, input, sound, physics, UI...) and the systems the engine
// steps. The program and the scenario tests set up a run the same way through this one class.
class GameServices {
 public:
  struct Settings {
    bool headless = true;
    bool offline = false;
    // Where preferences and analytics are saved; none keeps them in memory for the run.
    std::optional<std::filesystem::path> dataDir;
    // The ad network's `--ads` mode (fill, nofill, fail, slow); none keeps its settings.
    std::optional<std::string> adsMode;
  };

  // Registers every component type of the engine and the game (once per process).
  static void registerAllTypes();

  GameServices(Engine& engine, const Settings& settings);
  // Opens the window unless headless; without a display the run goes on headless.
  // Destroy the engine first: its objects' destroy hooks may still use these services, and
  // the renderer's resources live in the window's context.
  ~GameServices();

  PreferenceStore& prefs() { return *prefs_; }
  AnalyticsService& analytics() { return *analytics_; }
  // The window, when the run is not headless and one could be opened.
  Window* window() { return window_.get(); }

 private:
  static void installAds(Engine& engine, const Settings& settings);

  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<Window> window_;
};

}  // namespace blz
