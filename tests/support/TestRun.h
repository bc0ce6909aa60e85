#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "common/PreferenceKeys.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RgbaImage.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiSystem.h"
#include "support/SceneQuery.h"

namespace support {

// What a set-up like the program's leaves with its run: the owner of its services, destroyed
// after the engine, and whether it draws into a window.
struct TestRunServices {
  std::shared_ptr<void> owner;
  bool drawing = false;
};

struct TestRunOptions {
  // Scene files: none (the test builds its objects), the folder under tests/ whose
  // fixtures/content to read, or "content", the game's own.
  std::string content{};
  std::shared_ptr<blz::PreferenceStore> prefs{};  // a store kept from an earlier run
  bool input = false;                             // the headless input system
  bool render = false;  // the render system without a window (light, fog, markers, cameras)
  std::function<TestRunServices(blz::Engine&)> setUp{};  // instead of the above (asTheProgram)
};

// One headless run of the engine for a test, with what its options ask for. By default:
// preferences and analytics in memory, headless sound, a device whose links are caught instead
// of opened, and the scenes of `content` (none, a test folder's fixtures or the game's own);
// the test registers the types its scenes use. Restarting the program is a new run on the same
// preferences. `asTheProgram()` (support/ProgramSetUp.h) sets the run up the way the program
// does instead, on the game's own content. Tests load a scene, advance time, click UI elements
// and press keys as a player would, and read objects, preferences, analytics events and log
// lines.
class TestRun {
 public:
  using Services = TestRunServices;
  using Options = TestRunOptions;

  explicit TestRun(Options options = {}) : engine_(makeEngine(options)), engine(*engine_) {
    if (options.setUp) {
      services_ = options.setUp(engine);
      return;
    }
    blz::Log::clear();  // what the engine said as it was made
    prefs_ = options.prefs ? std::move(options.prefs) : std::make_shared<blz::PreferenceStore>();
    engine.setService<blz::PreferenceStore>(prefs_.get());
    engine.setService<blz::AnalyticsService>(&analytics_);
    if (options.input) blz::InputSystem::install(engine, true);
    if (options.render) blz::RenderSystem::install(engine, nullptr);
    blz::AudioSystem::install(engine, true);
    blz::Device::install(engine, {}).setLinkOpener([this](const std::string& link) {
      openedLinks.push_back(link);
      return true;
    });
  }
  ~TestRun() {
    // The engine's objects may still use the services while they are destroyed.
    engine_.reset();
    services_.owner.reset();
  }
  TestRun(const TestRun&) = delete;
  TestRun& operator=(const TestRun&) = delete;

  blz::PreferenceStore& prefs() const { return engine.service<blz::PreferenceStore>(); }
  // The store, to hand to the next run of a restarted program.
  std::shared_ptr<blz::PreferenceStore> sharedPrefs() const { return prefs_; }
  int pref(std::string_view key) const { return prefs().readInt(key); }
  blz::AnalyticsService& analytics() const { return engine.service<blz::AnalyticsService>(); }
  blz::Device& device() const { return engine.service<blz::Device>(); }
  blz::Input& input() const { return engine.service<blz::Input>(); }
  blz::RenderSystem& render() const { return engine.service<blz::RenderSystem>(); }
  // As a player who has answered the personalised-ads question: ads are asked for only then.
  void answerTheAdsQuestion(bool personalised = false) {
    prefs().writeInt(game::keys::kConsentSet, personalised ? 1 : 0);
  }

  // Loads a scene at once (it throws SceneLoadError when the file is wrong), then runs its
  // first frame.
  void load(std::string_view scene) {
    engine.loadSceneNow(scene);
    engine.runFrame();
  }
  void frames(int count) { engine.runFrames(count); }
  // Runs for `seconds` of game time (scaled: a paused game does not get there).
  void seconds(double seconds) { engine.runFor(seconds); }
  // Runs frames until `done` holds, at most `limit` seconds of real frames (1/60 s each); true
  // when it held.
  bool until(const std::function<bool()>& done, double limit) {
    const int most = static_cast<int>(limit * 60) + 1;
    for (int i = 0; i < most; ++i) {
      if (done()) return true;
      engine.runFrame();
    }
    return done();
  }

  // The object at a path from a scene root ("HUD/PauseButton"), active or not; throws when
  // there is none.
  blz::SceneObject& object(std::string_view path) const { return SceneQuery::object(engine, path); }
  bool exists(std::string_view path) const { return SceneQuery::exists(engine, path); }
  template <class T>
  T& component(std::string_view path) const {
    return SceneQuery::component<T>(engine, path);
  }
  // Whether the object is active in the scene (it and every parent), as a player sees it.
  bool active(std::string_view path) const { return object(path).activeInScene(); }
  // Whether the object's own active flag is set, its parents aside.
  bool activeFlag(std::string_view path) const { return object(path).activeFlag(); }

  // A tap in the middle of the element at `path`, through the UI's pointer handling. False when
  // the element is not on screen or something else covers its middle.
  bool click(std::string_view path) { return engine.service<blz::UiSystem>().click(object(path)); }
  bool onScreen(std::string_view path) {
    return engine.service<blz::UiSystem>().screenRect(object(path)).has_value();
  }

  // Keys reach the game at the next frame's read-input step.
  void holdKey(SDL_Scancode key) { input().injectKey(key, true); }
  void releaseKey(SDL_Scancode key) { input().injectKey(key, false); }
  // A key held down for one frame, then let go.
  void pressKey(SDL_Scancode key) {
    holdKey(key);
    engine.runFrame();
    releaseKey(key);
    engine.runFrame();
  }

  // Closes the full-screen ad on screen as a player would, once its close button works; false
  // when there is none.
  bool closeAd(double limit = 20) {
    auto& ads = engine.service<blz::AdNetwork>();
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

  bool drawing() const { return services_.drawing; }
  // Draws the next frame and returns it (empty headless).
  blz::RgbaImage capture() {
    blz::RgbaImage frame;
    render().captureNextFrame([&](const blz::RgbaImage& image) { frame = image; });
    engine.runFrame();
    return frame;
  }

  // A camera on a new object at `position`.
  blz::Camera& camera(const std::string& name, glm::vec3 position) {
    auto& object = engine.createObject(name);
    object.setPosition(position);
    return object.addComponent<blz::Camera>();
  }

  // The analytics events recorded so far, as "Name/Key/Value", oldest first.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& event : analytics().recorded())
      for (const auto& [key, value] : event.parameters)
        out.push_back(event.name + "/" + key + "/" + value);
    return out;
  }

  static bool logged(std::string_view line) { return blz::Log::contains(line); }
  static std::vector<std::string> lines(blz::LogLevel level) {
    std::vector<std::string> out;
    for (const auto& line : blz::Log::lines())
      if (line.level == level) out.push_back(line.text);
    return out;
  }
  // Error lines of the log (failed callbacks, missing objects), which a sound run has none of.
  static std::vector<std::string> errors() { return lines(blz::LogLevel::Error); }

  // A clip of `seconds` of silence, so a source that plays it counts as playing that long.
  static blz::AssetRef<blz::SoundClip> silence(const std::string& name, double seconds) {
    const int rate = 48000;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    return {name, std::make_shared<blz::SoundClip>(name, std::vector<float>(frames), 1, rate)};
  }
  static blz::AssetRef<blz::Sprite> sprite(const std::string& name) {
    return {name, std::make_shared<blz::Sprite>()};
  }

  static blz::EngineConfig config(const std::string& folder) {
    blz::EngineConfig c;
    if (folder.empty()) return c;
    const std::filesystem::path source(BLZ_SOURCE_DIR);
    c.contentDir =
        folder == "content" ? source / "content" : source / "tests" / folder / "fixtures/content";
    return c;
  }

 private:
  static std::unique_ptr<blz::Engine> makeEngine(const Options& options) {
    blz::Log::setEcho(false);
    blz::Log::clear();
    return std::make_unique<blz::Engine>(options.setUp ? blz::EngineConfig{}
                                                       : config(options.content));
  }

  // Declared before the engine, which is destroyed first.
  std::shared_ptr<blz::PreferenceStore> prefs_;
  blz::AnalyticsService analytics_;
  Services services_;
  std::unique_ptr<blz::Engine> engine_;

 public:
  blz::Engine& engine;
  std::vector<std::string> openedLinks;  // links the game asked to open, in order
};

}  // namespace support
