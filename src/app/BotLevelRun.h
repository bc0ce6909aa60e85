#pragma once

#include <memory>

#include "platform/core/Engine.h"

namespace game {
class AutoplayBot;
}  // namespace game

namespace blz {

class GameServices;

// The headless program with the bot playing one level (1 to 10), chosen as a returning player
// chooses it, as `--headless --autoplay --level N` runs, with the store and analytics in memory:
// for the benchmarks and tests that watch a whole level.
class BotLevelRun {
 public:
  explicit BotLevelRun(int level, EngineConfig config = {});
  ~BotLevelRun();
  BotLevelRun(const BotLevelRun&) = delete;
  BotLevelRun& operator=(const BotLevelRun&) = delete;

  Engine& engine() const { return *engine_; }
  GameServices& services() const { return *services_; }
  game::AutoplayBot& bot() const { return *bot_; }

  // Loads the level's scene; it throws SceneLoadError when the scene is wrong.
  void load();
  // Runs frames until the bot has the level's outcome.
  void playToTheEnd();

 private:
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<GameServices> services_;
  game::AutoplayBot* bot_ = nullptr;
};

}  // namespace blz
