#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace blz {

// How the local ad network behaves: how long it takes to answer, how often it has an ad, and
// what it says when it has none. Read from `ads.json` in the data folder (every field optional)
// and shaped by the `--ads` flag, so tests and the bot can drive every path.
struct AdSettings {
  static constexpr std::string_view kFileName = "ads.json";

  double initialiseSeconds = 0.5;  // from initialise to its completion
  double latencySeconds = 1.0;     // from a load to its answer
  double fillRate = 1.0;           // share of loads that get an ad, 0 to 1
  double failureRate = 0.0;        // share of loads that fail with failureMessage
  double showFailureRate = 0.0;    // share of rewarded shows that fail
  std::string noFillMessage = "No fill";
  std::string failureMessage = "Internal error";
  std::string offlineMessage = "Network error: no internet connection";
  double slowLatencySeconds = 8.0;        // the latency that `--ads slow` sets
  double interstitialCloseSeconds = 5.0;  // before an interstitial can be closed
  double rewardedSeconds = 15.0;          // length of a rewarded video
  std::string rewardType = "Reward";
  double rewardAmount = 1;

  // Applies a `--ads` mode: "fill" (every load gets an ad), "nofill" (none does), "fail" (every
  // load fails with the failure message) or "slow" (ads arrive after slowLatencySeconds).
  // Throws std::invalid_argument naming the mode otherwise.
  void applyMode(std::string_view mode);
  static bool isMode(std::string_view mode);

  // The settings in `file`; a missing file gives the defaults, and a bad one is reported in
  // the log (file and field) and gives the defaults for what could not be read.
  static AdSettings fromFile(const std::filesystem::path& file);
};

}  // namespace blz
