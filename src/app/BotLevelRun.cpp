/*
 * Owns an engine, the game's services around it and an installed bot, and steps frames until that
 * bot reports it is finished.
 */
#include "app/BotLevelRun.h"

#include <utility>

#include "app/Application.h"
#include "app/GameServices.h"
#include "bot/AutoplayBot.h"

namespace blz {

BotLevelRun::BotLevelRun(int level, EngineConfig config)
    : engine_(std::make_unique<Engine>(std::move(config))),
      services_(std::make_unique<GameServices>(*engine_, GameServices::Settings{})) {
  // The choice goes into the preferences here, ahead of load() bringing in the scene.
  Application::storeLevelChoice(services_->prefs(), level);
  bot_ = &game::AutoplayBot::install(*engine_, {.quitWhenDone = false});
}

BotLevelRun::~BotLevelRun() {
  engine_.reset();  // before the services its objects may still use
  services_.reset();
}

void BotLevelRun::load() {
  engine_->loadSceneNow("GamePlay");
}

void BotLevelRun::playToTheEnd() {
  while (!bot_->finished()) engine_->runFrame();
}

}  // namespace blz
