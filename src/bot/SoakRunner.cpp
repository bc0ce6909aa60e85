#include "bot/SoakRunner.h"

#include <fstream>
#include <iostream>
#include <numeric>

#include "common/PreferenceKeys.h"
#include "gameplay/LevelProgress.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {
namespace {

constexpr int kLevels = 10;
constexpr const char* kLevelScene = "GamePlay";

long residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

double averageMb(std::vector<long>::const_iterator from, std::vector<long>::const_iterator to) {
  if (from == to) return 0;
  return static_cast<double>(std::accumulate(from, to, 0L)) / static_cast<double>(to - from) /
         1024.0;
}

}  // namespace

SoakRunner& SoakRunner::install(blz::Engine& engine, Settings settings) {
  return engine.addSystem(std::make_unique<SoakRunner>(engine, settings));
}

SoakRunner::SoakRunner(blz::Engine& engine, Settings settings)
    : engine_(engine), settings_(settings) {}

SoakRunner::~SoakRunner() = default;

int SoakRunner::levelOfRound(int round) const {
  return (settings_.firstLevel - 1 + round) % kLevels + 1;
}

void SoakRunner::prepareFirst() {
  auto& prefs = engine_.service<blz::PreferenceStore>();
  if (prefs.readInt(keys::kFirstPlay) == 0) prefs.writeInt(keys::kFirstPlay, 1);
  if (prefs.readInt(keys::kDemo) != 1) prefs.writeInt(keys::kDemo, 1);  // a returning player
  LevelProgress(prefs).choose(LevelProgress::indexOf(levelOfRound(0)));
  engine_.random().seed(settings_.seed);
  bot_ = std::make_unique<AutoplayBot>(engine_, AutoplayBot::Settings{.quitWhenDone = false});
}

// The next level: chosen as the level-selection screen does, the level scene loaded afresh.
// The bot starts only once the level scene is built, so it never reads the old level's end.
void SoakRunner::startRound() {
  LevelProgress(engine_.service<blz::PreferenceStore>())
      .choose(LevelProgress::indexOf(levelOfRound(round_)));
  engine_.random().seed(settings_.seed + static_cast<std::uint64_t>(round_));
  bot_.reset();
  awaitingLevel_ = true;
  engine_.loadScene(kLevelScene);
}

void SoakRunner::sceneBuilt(blz::Engine& engine) {
  if (!awaitingLevel_) return;
  awaitingLevel_ = false;
  if (engine.activeSceneName() == kLevelScene) {
    bot_ = std::make_unique<AutoplayBot>(engine_, AutoplayBot::Settings{.quitWhenDone = false});
    return;
  }
  // The level could not be loaded and the game went elsewhere: the round failed, and so would
  // every round after it, so the soak ends here.
  ++failed_;
  residentKb_.push_back(residentKb());
  blz::Log::error("soak: " + std::to_string(round_ + 1) + "/" + std::to_string(settings_.levels) +
                  " level " + std::to_string(levelOfRound(round_)) +
                  " failed: its scene did not load; the soak stops");
  engine.requestQuit();
}

void SoakRunner::frameUpdate(blz::Engine& engine) {
  if (!bot_) return;
  bot_->frameUpdate(engine);
  if (!bot_->finished()) return;
  const AutoplayResult& result = bot_->result();
  endRound(engine, result.completed, result.line());
}

void SoakRunner::endRound(blz::Engine& engine, bool completed, const std::string& line) {
  failed_ += completed ? 0 : 1;
  residentKb_.push_back(residentKb());
  blz::Log::info("soak: " + std::to_string(round_ + 1) + "/" + std::to_string(settings_.levels) +
                 " " + line + ", resident " + std::to_string(residentKb_.back() / 1024) + " MB");
  if (++round_ >= settings_.levels) {
    bot_.reset();
    engine.requestQuit();
    return;
  }
  startRound();
}

// Memory over the first and the last hundred levels (half the run, when it is shorter).
std::string SoakRunner::summary() const {
  const auto levels = static_cast<std::ptrdiff_t>(residentKb_.size());
  const std::ptrdiff_t window =
      std::max<std::ptrdiff_t>(1, std::min<std::ptrdiff_t>(100, levels / 2));
  const double first =
      averageMb(residentKb_.begin(), residentKb_.begin() + std::min(window, levels));
  const double last = averageMb(residentKb_.end() - std::min(window, levels), residentKb_.end());
  char memory[128];
  std::snprintf(memory, sizeof memory,
                "resident memory %.1f MB over the first %td and %.1f MB over the last %td", first,
                window, last, window);
  return "soak: " + std::to_string(played()) + " levels, " + std::to_string(failed_) + " failed, " +
         memory;
}

}  // namespace game
