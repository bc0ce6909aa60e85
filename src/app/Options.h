#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/RenderQuality.h"

namespace blz {

// What the command line asks of one run of the program.
struct Options {
  static constexpr int kFirstLevel = 1;
  static constexpr int kLastLevel = 10;
  static constexpr float kMinSceneScale = 0.25f;

  bool headless = false;
  bool fast = false;
  bool autoplay = false;
  bool novice = false;   // the bot plays as a beginner (with --autoplay)
  bool decline = false;  // the bot answers DECLINE to the first-start questions (with --autoplay)
  bool garage = false;   // the bot's way from the splash ends in the garage (with --autoplay)
  bool standStill = false;  // the bot leaves the truck standing until the clock runs out
  bool offline = false;
  bool skipSplashWait = false;
  // Headless, leave out the sound's mixing and the UI's drawing (--unseen-work keeps them).
  bool skipUnseenWork = true;
  bool simulatePhone = false;
  bool debugView = false;  // start with F4's debug view on
  std::optional<std::string> scene;
  std::optional<std::string> adsMode;
  std::optional<int> frames;
  std::optional<int> level;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> contentDir;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> replay;
  std::optional<std::filesystem::path> frameStats;
  // Width and height of the window in pixels, for this run only.
  std::optional<std::pair<int, int>> windowSize;
  std::optional<std::uint64_t> monkeyEvents;
  std::optional<int> soakLevels;
  // The fraction of the window's resolution the 3D scene is drawn at; none: chosen from the
  // GL renderer.
  std::optional<float> sceneScale;
  // For this run only; the settings screens store the player's choice.
  std::optional<RenderQuality> quality;
  double screenshotAt = 0;
  std::uint64_t seed = 1;
  bool help = false;

  // Parses argv; throws std::invalid_argument naming the bad option.
  static Options parse(const std::vector<std::string>& args);
  static const char* usage();
};

}  // namespace blz
