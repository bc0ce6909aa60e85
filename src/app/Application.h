#pragma once

#include <memory>

#include "app/Options.h"

namespace game {
class AutoplayBot;
}

namespace blz {

class Engine;
class GameServices;

// One run of the program: sets up the engine and its services from the options, loads the
// first scene and runs the main loop until the game quits or the options say stop.
class Application {
 public:
  explicit Application(Options options);
  ~Application();

  // 0 on a normal end, 2 when the first scene cannot be loaded. With --autoplay: prints the
  // bot's one-line result and returns 0 when it completed the level, 1 otherwise.
  int run();
  Engine& engine() { return *engine_; }

 private:
  bool loadFirstScene();
  void storeLevelChoice(int level);
  int finishAutoplay();
  bool frameLimitReached() const;
  // Takes the screenshot the options ask for once its time has come; true when done.
  bool screenshotDue();
  void paceFrame(double frameStartSeconds) const;

  Options options_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<GameServices> services_;
  game::AutoplayBot* bot_ = nullptr;
};

}  // namespace blz
