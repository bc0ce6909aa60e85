#include "app/Application.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/GameServices.h"
#include "bot/AutoplayBot.h"
#include "frontend/Splash.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"

namespace blz {
namespace {

// The scene that holds the levels, which --level and --autoplay start in.
constexpr const char* kLevelScene = "GamePlay";
// In a window the bot's outcome panel stays up this long before the program ends.
constexpr double kShowOutcomeSeconds = 3;

double secondsNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

EngineConfig configFrom(const Options& options) {
  EngineConfig config;
  if (options.contentDir) config.contentDir = *options.contentDir;
  config.seed = options.seed;
  return config;
}

}  // namespace

Application::Application(Options options) : options_(std::move(options)) {
  const auto dataDir = DataFolder::resolve(options_.dataDir);
  folderLock_ = std::make_unique<DataFolderLock>(dataDir);
  if (!folderLock_->held()) {
    Log::error(folderLock_->problem());
    return;
  }
  Log::openFile(dataDir / "blazeline.log");
  try {
    engine_ = std::make_unique<Engine>(configFrom(options_));
  } catch (const SceneLoadError& e) {
    Log::error(e.what());
    return;
  }
  engine_->onSceneLoadFailed(
      [this](const std::string& scene, const SceneLoadError&) { leaveFailedLoad(scene); });
  services_ =
      std::make_unique<GameServices>(*engine_, GameServices::Settings{.headless = options_.headless,
                                                                      .offline = options_.offline,
                                                                      .dataDir = dataDir});
  if (options_.level) storeLevelChoice(*options_.level);
  if (options_.autoplay)
    bot_ = &game::AutoplayBot::install(
        *engine_, {.lingerSeconds = options_.headless ? 0 : kShowOutcomeSeconds});
}

// As the level-selection screen does. The first load of the level scene after installation
// plays level 1 unless the game has been played before, so the choice also counts as that.
void Application::storeLevelChoice(int level) {
  PreferenceStore& prefs = engine_->service<PreferenceStore>();
  if (prefs.readInt("FirstPlay") == 0) prefs.writeInt("FirstPlay", 1);
  prefs.writeInt("Level_Number", level);
}

// A scene that cannot be loaded during the run is refused, and the player must not be left
// stuck (the splash screen would wait for ever): the main menu stays or is gone back to; when
// the menu itself is what failed, the program ends with the message, as at start-up.
void Application::leaveFailedLoad(const std::string& scene) {
  constexpr const char* kMenu = "MainMenu";
  if (engine_->activeSceneName() == kMenu) return;
  if (scene != kMenu && engine_->hasScene(kMenu)) {
    Log::error("going back to the main menu: the scene \"" + scene + "\" cannot be loaded");
    engine_->loadScene(kMenu);
    return;
  }
  Log::error("the game cannot go on without the scene \"" + scene + "\"");
  exitStatus_ = kBadContentStatus;
  engine_->requestQuit();
}

Application::~Application() {
  engine_.reset();
  services_.reset();
  Log::closeFile();
}

bool Application::loadFirstScene() {
  // Set once the engine exists: a new engine resets every run static.
  if (options_.skipSplashWait) game::Splash::sceneTimeOverride = 0.0f;
  std::string first;
  if (options_.scene)
    first = *options_.scene;
  else if ((options_.level || options_.autoplay) && engine_->hasScene(kLevelScene))
    first = kLevelScene;
  else if (!engine_->buildList().empty())
    first = engine_->buildList().front();
  if (first.empty()) {
    Log::error("there is no scene to start: the build list is empty");
    return false;
  }
  try {
    engine_->loadSceneNow(first);
  } catch (const SceneLoadError& e) {
    Log::error(e.what());
    return false;
  }
  return true;
}

bool Application::frameLimitReached() const {
  return options_.frames &&
         engine_->time().frameCount() >= static_cast<std::uint64_t>(*options_.frames);
}

void Application::paceFrame(double frameStartSeconds) const {
  const double next = frameStartSeconds + Time::kFrameTime60;
  const double wait = next - secondsNow();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

bool Application::screenshotDue() {
  if (!options_.screenshot || engine_->time().gameClock() + 1e-9 < options_.screenshotAt)
    return false;
  auto* render = engine_->system<RenderSystem>();
  if (!render || !render->drawing()) {
    Log::error("no screenshot: nothing is drawn in a headless run");
    return true;
  }
  render->screenshotNextFrame(*options_.screenshot);
  engine_->runFrame();
  return true;
}

int Application::run() {
  if (!engine_ || !loadFirstScene()) return kBadContentStatus;
  // Headless runs, and screenshots, step a fixed 1/60 s so they are repeatable.
  const bool fixedFrames = engine_->headless() || options_.screenshot;
  double previous = secondsNow();
  while (!engine_->quitRequested() && !frameLimitReached()) {
    const double start = secondsNow();
    if (fixedFrames)
      engine_->runFrame();
    else
      engine_->runFrame(start - previous);
    previous = start;
    if (screenshotDue()) break;
    if (!engine_->headless() || !options_.fast) paceFrame(start);
  }
  if (exitStatus_) return exitStatus_;
  return bot_ ? finishAutoplay() : 0;
}

int Application::finishAutoplay() {
  bot_->stop("stopped before the end");
  std::cout << bot_->result().line() << std::endl;
  return bot_->result().exitStatus();
}

}  // namespace blz
