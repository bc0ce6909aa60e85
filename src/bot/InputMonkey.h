#pragma once

#include <cstdint>
#include <random>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"

namespace blz {
class Engine;
class Input;
}  // namespace blz

namespace game {

// Random input for finding what breaks (--monkey EVENTS): taps anywhere, drags, keys (the back
// key and the internet switch among them), gamepad buttons and sticks, window focus and size
// changes, through the same input path as a player's. Seeded, so a run repeats; recorded with
// --record, so a failure replays. It watches for stalls (a frame taking longer than
// stallSeconds of real time) and for a stuck game (nothing moving and nothing changing for
// stuckSeconds), and asks the program to end once it has made its events.
class InputMonkey : public blz::EngineSystem {
 public:
  struct Settings {
    std::uint64_t events = 10000;
    std::uint64_t seed = 1;
    double stallSeconds = 1.0;
    double stuckSeconds = 60.0;
  };

  static InputMonkey& install(blz::Engine& engine, Settings settings);
  InputMonkey(blz::Engine& engine, Settings settings);

  void frameUpdate(blz::Engine& engine) override;

  std::uint64_t eventsMade() const { return made_; }
  int stalls() const { return stalls_; }
  bool stuck() const { return stuck_; }
  // "monkey: N events over F frames, S stalls, not stuck"; the exit status is 1 on a stall or
  // when stuck.
  std::string summary() const;
  int exitStatus() const { return stalls_ > 0 || stuck_ ? 1 : 0; }

 private:
  void act(blz::Input& input);
  void tap(blz::Input& input);
  void wheel(blz::Input& input);
  void drag(blz::Input& input);
  void key(blz::Input& input);
  void gamepad(blz::Input& input);
  void window(blz::Input& input);
  void resize(blz::Input& input);
  void releaseDueKey(blz::Input& input);
  void watchStalls();
  void watchStuck();
  glm::vec2 anywhere();
  bool chance(double probability);

  blz::Engine& engine_;
  Settings settings_;
  std::mt19937_64 random_;
  std::uint64_t made_ = 0;
  // A drag in progress: frames left and where the pointer goes.
  int dragFrames_ = 0;
  glm::vec2 dragAt_{0};
  glm::vec2 dragStep_{0};
  int heldKey_ = -1;
  int heldKeyFrames_ = 0;
  bool focusLost_ = false;
  double lastFrameAt_ = -1;
  int stalls_ = 0;
  bool stuck_ = false;
  std::string stillScene_;
  double stillClock_ = -1;
  std::size_t stillObjects_ = 0;
  double stillSince_ = 0;
};

}  // namespace game
