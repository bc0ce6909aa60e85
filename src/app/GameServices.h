#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/render/RenderQuality.h"
#include "platform/render/WindowSettings.h"

namespace blz {

class Engine;
class PreferenceStore;
class AnalyticsService;
class Window;
class DisplayCutout;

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
  // The window's shape for one run of the program.
  struct Display {
    // Simulate a phone's notch and rounded corners (else the stored setting decides).
    bool simulatePhone = false;
    // The window's size for this run, instead of the stored one.
    std::optional<std::pair<int, int>> windowSize;
  };

  // Registers every component type of the engine and the game (once per process).
  static void registerAllTypes();

  GameServices(Engine& engine, const Settings& settings);
  GameServices(Engine& engine, const Settings& settings, const Display& display);
  // Opens the window unless headless; without a display the run goes on headless.
  // Destroy the engine first: its objects' destroy hooks may still use these services, and
  // the renderer's resources live in the window's context.
  ~GameServices();

  PreferenceStore& prefs() { return *prefs_; }
  AnalyticsService& analytics() { return *analytics_; }
  // The window, when the run is not headless and one could be opened.
  Window* window() { return window_.get(); }

 private:
  // How long the notice that progress cannot be saved stays up: long enough to read twice.
  static constexpr double kSaveProblemSeconds = 6.0;

  static void installAds(Engine& engine, const Settings& settings);
  void tellSaveProblems(Engine& engine);
  static std::optional<RenderQuality> storedQuality(const PreferenceStore& prefs);
  WindowSettings windowSettings(const Display& display) const;

  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<DisplayCutout> cutout_;
};

}  // namespace blz
