#include "missions/LevelComplete.h"

#include <string>

#include "common/GameEvents.h"
#include "gameplay/LevelRule.h"
#include "gameplay/gameManager.h"
#include "missions/DrivingView.h"
#include "missions/TaskComplete.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace game {

namespace {
constexpr double kCompletionSeconds = 2;
}  // namespace

void LevelComplete::onFirstFrame() {
  instance = this;
  engine().events().answer(std::string(events::kTargetDied), *this, "CheckNull");
  blz::Log::info(std::to_string(Particles.size()));
  FireParticlesSound->play();
  if (FireParticlesSound->isPlaying()) blz::Log::info("Sound is Playing");
}

void LevelComplete::CheckNull() {
  blz::Log::info("Inside Check Null");
  if (Particles.size() >= 2)
    pruneGoneFires();
  else if (Particles.size() == 1 && !CompletionStarted)
    finishWithLastEntry();
}

// One pass from the front. The index moves on after every entry, removed or not, so an entry
// that slides into a removed one's place waits for a later check and the list never empties.
void LevelComplete::pruneGoneFires() {
  for (std::size_t i = 0; i < Particles.size(); ++i) {
    if (Particles[i]) continue;
    Particles.erase(Particles.begin() + static_cast<std::ptrdiff_t>(i));
    blz::Log::info(std::to_string(Particles.size()));
  }
}

// The last listed fire ends the incident whether or not it still burns.
void LevelComplete::finishWithLastEntry() {
  if (!Particles.front())
    blz::Log::info("LevelComplete Calling");
  else
    engine().destroy(*Particles.front());
  CompletionStarted = true;
  startRoutine(LevelCompletes());
}

blz::Routine LevelComplete::LevelCompletes() {
  co_await blz::waitSeconds(kCompletionSeconds);
  if (!LevelRule::of(gameManager::instance->LevelNumber).multiTask) {
    FireParticlesSound->stop();
    gameManager::instance->OnLevelComplete();
    blz::Log::info("Level Complete");
  } else if (LastLevel) {
    completeLastTask();
  } else {
    switchToNextTask();
  }
}

void LevelComplete::completeLastTask() {
  gameManager::instance->gameStatus = GameStatus::GamePlaying;
  FireParticlesSound->stop();
  TaskComplete::instance->WaterSound->stop();
  gameManager::instance->OnLevelComplete();
}

void LevelComplete::switchToNextTask() {
  TaskComplete& tasks = *TaskComplete::instance.get();
  drivingview::show(*tasks.DriveCamera, true);
  tasks.DriveCanvas->setActive(false);
  tasks.ResetButton->setActive(false);
  tasks.LevelSwitcher();
}

}  // namespace game
