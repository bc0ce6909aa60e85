#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "app/GameServices.h"
#include "common/PreferenceKeys.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RgbaImage.h"
#include "platform/ui/UiSystem.h"
#include "support/SceneQuery.h"

namespace scenario {

// One headless run of the game on its real content, set up the way the program sets up a run
// (GameServices), with preferences and analytics kept in memory. Tests load a scene, advance
// time, click UI elements and press keys as a player would, and read objects, preferences,
// analytics events and log lines.
class GameRun {
 public:
  // `window`: draw into a window (SDL's offscreen driver when there is no display), for
  // screenshots; without one that can be opened the run stays headless. `adsMode` is the ad
  // network's --ads mode: by default it has no ads, so that a run that is not about ads meets
  // none; "fill" serves every placement.
  explicit GameRun(bool window = false, std::string adsMode = "nofill") {
    blz::Log::setEcho(false);
    blz::Log::clear();
    if (window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine_ = std::make_unique<blz::Engine>();
    services_ = std::make_unique<blz::GameServices>(
        *engine_,
        blz::GameServices::Settings{
            .headless = !window, .offline = false, .dataDir = std::nullopt, .adsMode = adsMode});
    // A returning player, who has been through the first-run demo: "GamePlay" starts the game.
    // A test of the demo stores 0.
    prefs().writeInt(game::keys::kDemo, 1);
  }
  ~GameRun() {
    // The engine's objects may still use the services while they are destroyed.
    engine_.reset();
    services_.reset();
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  blz::Engine& engine() { return *engine_; }
  blz::PreferenceStore& prefs() { return services_->prefs(); }
  // As a player who has answered the personalised-ads question: ads are asked for only then.
  void answerTheAdsQuestion(bool personalised = false) {
    prefs().writeInt(game::keys::kConsentSet, personalised ? 1 : 0);
  }
  blz::AnalyticsService& analytics() { return services_->analytics(); }

  // Loads a scene at once (it throws SceneLoadError when the file is wrong), then runs its
  // first frame.
  void load(std::string_view scene) {
    engine_->loadSceneNow(scene);
    engine_->runFrame();
  }

  void frames(int count) { engine_->runFrames(count); }
  // Runs for `seconds` of game time (scaled: a paused game does not get there).
  void seconds(double seconds) { engine_->runFor(seconds); }
  // Runs frames until `done` holds, at most `limit` seconds of real frames (1/60 s each); true
  // when it held.
  bool until(const std::function<bool()>& done, double limit) {
    const int most = static_cast<int>(limit * 60) + 1;
    for (int i = 0; i < most; ++i) {
      if (done()) return true;
      engine_->runFrame();
    }
    return done();
  }

  // The object at a path from a scene root ("HUD/PauseButton"), active or not; throws when
  // there is none.
  blz::SceneObject& object(std::string_view path) const {
    return support::SceneQuery::object(*engine_, path);
  }
  bool exists(std::string_view path) const { return support::SceneQuery::exists(*engine_, path); }
  bool active(std::string_view path) const { return object(path).activeInScene(); }
  template <class T>
  T& component(std::string_view path) const {
    return support::SceneQuery::component<T>(*engine_, path);
  }

  // A tap in the middle of the element at `path`, through the UI's pointer handling. False when
  // the element is not on screen or something else covers its middle.
  bool click(std::string_view path) {
    return engine_->service<blz::UiSystem>().click(object(path));
  }
  bool onScreen(std::string_view path) {
    return engine_->service<blz::UiSystem>().screenRect(object(path)).has_value();
  }

  // Keys reach the game at the next frame's read-input step.
  void holdKey(SDL_Scancode key) { engine_->service<blz::Input>().injectKey(key, true); }
  void releaseKey(SDL_Scancode key) { engine_->service<blz::Input>().injectKey(key, false); }
  void pressKey(SDL_Scancode key) {
    holdKey(key);
    engine_->runFrame();
    releaseKey(key);
    engine_->runFrame();
  }

  int pref(std::string_view key) { return prefs().readInt(key); }

  // Closes the full-screen ad on screen as a player would, once its close button works; false
  // when there is none.
  bool closeAd(double limit = 20) {
    auto& ads = engine_->service<blz::AdNetwork>();
    if (!ads.fullScreenShowing()) return false;
    until(
        [&] {
          if (exists("Ads/FullScreen/Close") && active("Ads/FullScreen/Close") &&
              ads.overlay().secondsLeft() <= 0)
            click("Ads/FullScreen/Close");
          return !ads.fullScreenShowing();
        },
        limit);
    return !ads.fullScreenShowing();
  }

  bool drawing() const { return services_->window() != nullptr; }
  // Draws the next frame and returns it (empty headless).
  blz::RgbaImage capture() {
    blz::RgbaImage frame;
    engine_->service<blz::RenderSystem>().captureNextFrame(
        [&](const blz::RgbaImage& image) { frame = image; });
    engine_->runFrame();
    return frame;
  }

  // The analytics events recorded so far, as "Name/Key/Value", oldest first.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& event : services_->analytics().recorded())
      for (const auto& [key, value] : event.parameters)
        out.push_back(event.name + "/" + key + "/" + value);
    return out;
  }

  static bool logged(std::string_view line) { return blz::Log::contains(line); }
  // Error lines of the log (failed callbacks, missing objects), which a sound run has none of.
  static std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (const auto& line : blz::Log::lines())
      if (line.level == blz::LogLevel::Error) out.push_back(line.text);
    return out;
  }

 private:
  std::unique_ptr<blz::Engine> engine_;
  std::unique_ptr<blz::GameServices> services_;
};

}  // namespace scenario
