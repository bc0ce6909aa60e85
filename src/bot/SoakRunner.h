#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bot/AutoplayBot.h"
#include "platform/core/EngineSystem.h"

namespace game {

// The bot plays level after level in one run of the program (--soak LEVELS): all ten in turn,
// each with a seed of its own, the level scene reloaded between them as the next button does.
// It notes the resident memory after each level, so a leak across scene loads shows as a
// climb from the first levels to the last.
class SoakRunner : public blz::EngineSystem {
 public:
  struct Settings {
    int levels = 10;
    int firstLevel = 1;
    std::uint64_t seed = 1;
  };

  static SoakRunner& install(blz::Engine& engine, Settings settings);
  SoakRunner(blz::Engine& engine, Settings settings);
  ~SoakRunner() override;

  // Stores the first level's choice; the program then loads the level scene.
  void prepareFirst();
  void frameUpdate(blz::Engine& engine) override;
  void sceneBuilt(blz::Engine& engine) override;

  int played() const { return static_cast<int>(residentKb_.size()); }
  int failed() const { return failed_; }
  // "soak: N levels, F failed, resident memory X MB over the first W and Y MB over the last W";
  // exit status 1 when a level failed.
  std::string summary() const;
  int exitStatus() const { return failed_ > 0 ? 1 : 0; }

 private:
  void startRound();
  void endRound(blz::Engine& engine, bool completed, const std::string& line);
  int levelOfRound(int round) const;

  blz::Engine& engine_;
  Settings settings_;
  std::unique_ptr<AutoplayBot> bot_;
  int round_ = 0;
  int failed_ = 0;
  bool awaitingLevel_ = false;
  std::vector<long> residentKb_;
};

}  // namespace game
