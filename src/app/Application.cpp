#include "app/Application.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/ControlsPersistence.h"
#include "app/GameDigest.h"
#include "app/GameServices.h"
#include "bot/AutoplayBot.h"
#include "bot/InputMonkey.h"
#include "bot/SoakRunner.h"
#include "common/PreferenceKeys.h"
#include "frontend/Splash.h"
#include "gameplay/LevelProgress.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/ContentPath.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/MarkerCanvas.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/replay/InputEventCodec.h"
#include "platform/replay/InputRecorder.h"
#include "platform/replay/InputReplayer.h"

namespace blz {
namespace {

// The scene that holds the levels, which --level starts in.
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
  config.skipUnseenWork = options.skipUnseenWork;
  return config;
}

}  // namespace

Application::Application(Options options)
    : options_(std::move(options)), sceneFromCommandLine_(options_.scene.has_value()) {
  if (options_.replay && !readRecordingHeader()) return;
  // A replay keeps everything in memory: it must not touch the player's data folder.
  std::optional<std::filesystem::path> dataDir;
  if (!options_.replay) {
    dataDir = DataFolder::resolve(options_.dataDir);
    folderLock_ = std::make_unique<DataFolderLock>(*dataDir);
    if (!folderLock_->held()) {
      Log::error(folderLock_->problem());
      return;
    }
    Log::openFile(*dataDir / "blazeline.log");
  }
  try {
    engine_ = std::make_unique<Engine>(configFrom(options_));
  } catch (const SceneLoadError& e) {
    Log::error(e.what());
    return;
  }
  engine_->onSceneLoadFailed(
      [this](const std::string& scene, const SceneLoadError&) { leaveFailedLoad(scene); });
  services_ =
      std::make_unique<GameServices>(*engine_,
                                     GameServices::Settings{.headless = options_.headless,
                                                            .offline = options_.offline,
                                                            .dataDir = dataDir,
                                                            .adsMode = options_.adsMode},
                                     GameServices::Display{.simulatePhone = options_.simulatePhone,
                                                           .windowSize = options_.windowSize});
  if (options_.quality) engine_->system<RenderSystem>()->setQuality(*options_.quality);
  if (options_.sceneScale) engine_->system<RenderSystem>()->setSceneScale(*options_.sceneScale);
  if (options_.frameStats)
    if (auto* render = engine_->system<RenderSystem>()) render->watchFirstPicture();
  if (options_.debugView)
    if (auto* render = engine_->system<RenderSystem>()) render->markers().setVisible(true);
  if (options_.replay) {
    startReplay();
    return;
  }
  if (options_.level) storeLevelChoice(engine_->service<PreferenceStore>(), *options_.level);
  if (options_.autoplay)
    bot_ = &game::AutoplayBot::install(
        *engine_, {.lingerSeconds = options_.headless ? 0 : kShowOutcomeSeconds,
                   .wholeFlow = !options_.level,
                   .novice = options_.novice,
                   .declineQuestions = options_.decline,
                   .toGarage = options_.garage,
                   .standStill = options_.standStill,
                   .seed = options_.seed});
  if (options_.monkeyEvents) startMonkey();
  if (options_.soakLevels) {
    soak_ = &game::SoakRunner::install(*engine_, {.levels = *options_.soakLevels,
                                                  .firstLevel = options_.level.value_or(1),
                                                  .seed = options_.seed});
    soak_->prepareFirst();
  }
  if (options_.record) startRecording();
}

// The stall limit can be raised for slow builds (sanitizers): BLZ_MONKEY_STALL_SECONDS.
void Application::startMonkey() {
  game::InputMonkey::Settings settings{.events = *options_.monkeyEvents, .seed = options_.seed};
  if (const char* stall = std::getenv("BLZ_MONKEY_STALL_SECONDS"))
    settings.stallSeconds = std::atof(stall);
  monkey_ = &game::InputMonkey::install(*engine_, settings);
}

// The recording decides how the run starts: seed, first scene, splash wait and internet.
bool Application::readRecordingHeader() {
  try {
    header_ = InputReplayer::readHeader(*options_.replay);
  } catch (const RecordingError& e) {
    Log::error(e.what());
    startFailed_ = true;
    return false;
  }
  if (const auto problem = recordedSceneProblem()) {
    Log::error(options_.replay->string() + ": line 1: " + *problem);
    startFailed_ = true;
    return false;
  }
  options_.seed = header_.seed;
  options_.scene = header_.scene;
  options_.skipSplashWait = header_.skipSplashWait;
  options_.offline = header_.reachability == Reachability::None;
  return true;
}

// A recording's scene is content like the build list: a scene of the content folder. A scene
// file outside it replays only when the command line names that same file with --scene.
std::optional<std::string> Application::recordedSceneProblem() const {
  if (sceneFromCommandLine_ && *options_.scene != header_.scene)
    return "the recording starts in the scene \"" + header_.scene + "\", not in --scene " +
           *options_.scene;
  if (!sceneFromCommandLine_ && !ContentPath::isSceneName(header_.scene))
    return "\"scene\" names the file \"" + header_.scene +
           "\": a replay starts in a scene of content/scenes/ unless --scene gives that file";
  return std::nullopt;
}

void Application::startReplay() {
  PreferenceStore& prefs = engine_->service<PreferenceStore>();
  for (const auto& [key, value] : header_.preferences) {
    if (const int* number = std::get_if<int>(&value))
      prefs.writeInt(key, *number);
    else
      prefs.writeFloat(key, std::get<float>(value));
  }
  if (auto* controls = engine_->system<ControlsPersistence>()) controls->loadIntoInput();
  engine_->service<Device>().setReachability(header_.reachability);
  engine_->screen() = Screen{header_.screenWidth, header_.screenHeight};
  replayer_ = &InputReplayer::install(*engine_, *options_.replay,
                                      [this] { return GameDigest::of(*engine_); });
}

void Application::startRecording() {
  RecordingHeader header;
  header.seed = options_.seed;
  header.scene = firstSceneName();
  header.screenWidth = engine_->screen().width;
  header.screenHeight = engine_->screen().height;
  header.reachability = engine_->service<Device>().reachability();
  header.skipSplashWait = options_.skipSplashWait;
  header.preferences = engine_->service<PreferenceStore>().values();
  recorder_ = &InputRecorder::install(*engine_, *options_.record, header,
                                      [this] { return GameDigest::of(*engine_); });
  if (!recorder_->ok()) startFailed_ = true;
}

// The first load of the level scene after installation plays level 1 unless the game has been
// played before, so the choice also counts as that. A level asked for by number is a returning
// player's: the first-run demo counts as seen.
void Application::storeLevelChoice(PreferenceStore& prefs, int level) {
  if (prefs.readInt(game::keys::kFirstPlay) == 0) prefs.writeInt(game::keys::kFirstPlay, 1);
  if (prefs.readInt(game::keys::kDemo) != 1) prefs.writeInt(game::keys::kDemo, 1);
  game::LevelProgress(prefs).choose(game::LevelProgress::indexOf(level));
}

// A scene that cannot be loaded during the run is refused, and the player must not be left
// stuck (the splash screen would wait for ever): the notice screen says so and goes back to the
// main menu by itself; without it (or when the notice itself failed) the main menu stays or is
// gone back to; when the menu itself is what failed, the program ends with the message, as at
// start-up.
void Application::leaveFailedLoad(const std::string& scene) {
  constexpr const char* kMenu = "MainMenu";
  constexpr const char* kNotice = "LoadFailed";
  if (scene != kMenu && scene != kNotice && engine_->hasScene(kNotice) &&
      engine_->hasScene(kMenu)) {
    Log::error("going back to the main menu: the scene \"" + scene + "\" cannot be loaded");
    engine_->loadScene(kNotice);
    return;
  }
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
  if (engine_) engine_->assets().keepUntilExit();
  engine_.reset();
  services_.reset();
  Log::closeFile();
}

std::string Application::firstSceneName() const {
  if (options_.scene) return *options_.scene;
  // Without a level the bot plays the whole way from the splash, as a new player would.
  if ((options_.level || options_.soakLevels) && engine_->hasScene(kLevelScene)) return kLevelScene;
  if (!engine_->buildList().empty()) return engine_->buildList().front();
  return {};
}

bool Application::loadFirstScene() {
  // Set once the engine exists: a new engine resets every run static.
  if (options_.skipSplashWait) game::Splash::sceneTimeOverride = 0.0f;
  const std::string first = firstSceneName();
  if (first.empty() && engine_->config().contentDir.empty()) {
    Log::error(std::string("there is no scene to start: no content folder (") +
               ContentFolder::kRelative +
               ") at or above the program's folder; --content-dir "
               "names one");
    return false;
  }
  if (first.empty()) {
    Log::error("there is no scene to start: the build list is empty");
    return false;
  }
  try {
    engine_->loadSceneNow(
        first, sceneFromCommandLine_ ? Engine::SceneSource::Program : Engine::SceneSource::Content);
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

bool Application::runOver() const {
  return engine_->quitRequested() || frameLimitReached() || (replayer_ && replayer_->done());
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
  render->captureNextFrame([this](const RgbaImage& frame) {
    screenshotWritten_ = Screenshot::write(frame, *options_.screenshot);
  });
  engine_->runFrame();
  return true;
}

int Application::run() {
  if (!engine_ || startFailed_ || !loadFirstScene()) return kBadContentStatus;
  // Headless runs, screenshots, recordings and replays step a fixed 1/60 s so they repeat.
  const bool fixedFrames =
      engine_->headless() || options_.screenshot || options_.record || options_.replay;
  double previous = secondsNow();
  while (!runOver()) {
    const double start = secondsNow();
    if (fixedFrames)
      engine_->runFrame();
    else
      engine_->runFrame(start - previous);
    engine_->frameTimes().add((secondsNow() - start) * 1000);
    previous = start;
    if (screenshotDue()) break;
    // A fixed-step run (headless, a screenshot, a recording) may go as fast as the machine can;
    // nothing waits for the frame after the last.
    if (!(fixedFrames && options_.fast) && !runOver()) paceFrame(start);
  }
  const bool statsWritten = writeFrameStats();
  if (recorder_) recorder_->finish();
  const int status = endStatus();
  // An output the run was asked for and could not write fails the run, whatever else it did.
  const bool outputsWritten = statsWritten && screenshotWritten_ && (!recorder_ || recorder_->ok());
  return outputsWritten ? status : kUnwrittenOutputStatus;
}

int Application::endStatus() {
  if (replayer_) return replayer_->finish();
  if (exitStatus_) return exitStatus_;
  if (soak_) {
    std::cout << soak_->summary() << std::endl;
    return soak_->exitStatus();
  }
  if (monkey_) {
    std::cout << monkey_->summary() << std::endl;
    return monkey_->exitStatus();
  }
  return bot_ ? finishAutoplay() : 0;
}

// The frame times, and when the first picture was shown on the monotonic clock (which a
// benchmark that started the program reads too).
std::string Application::frameStatsJson() const {
  std::string json = engine_->frameTimes().json();
  const auto* render = engine_->system<RenderSystem>();
  const auto shown = render ? render->firstPictureShown() : std::nullopt;
  if (!shown) return json;
  const double seconds = std::chrono::duration<double>(shown->time_since_epoch()).count();
  json.insert(json.rfind('}'), ", \"first_picture_clock_s\": " + std::to_string(seconds));
  return json;
}

bool Application::writeFrameStats() const {
  if (!options_.frameStats) return true;
  errno = 0;
  std::ofstream out(*options_.frameStats);
  out << frameStatsJson() << "\n";
  out.close();
  if (out) return true;
  const int error = errno;
  Log::error("could not write the frame times to " + options_.frameStats->string() +
             (error ? std::string(": ") + std::strerror(error) : std::string()));
  return false;
}

int Application::finishAutoplay() {
  bot_->stop("stopped before the end");
  std::cout << bot_->result().line() << std::endl;
  return bot_->result().exitStatus();
}

}  // namespace blz
