#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/device/Reachability.h"
#include "platform/prefs/PreferenceDatabase.h"

namespace blz {

// What a run starts from, written as the first line of its input recording: everything besides
// the input that decides how the run goes.
struct RecordingHeader {
  static constexpr const char* kFormat = "blazeline input";
  static constexpr int kVersion = 1;

  std::uint64_t seed = 1;
  std::string scene;  // the first scene, by name or file
  int screenWidth = 1280;
  int screenHeight = 720;
  Reachability reachability = Reachability::LocalNetwork;
  bool skipSplashWait = false;
  PreferenceMap preferences;  // the whole store as the first scene loads

  nlohmann::json toJson() const;
  static const char* nameOf(Reachability reachability);
  // Throws RecordingError unless `value` names a reachability.
  static Reachability reachabilityNamed(const nlohmann::json& value);
  // Throws RecordingError naming the field that is missing or wrong.
  static RecordingHeader fromJson(const nlohmann::json& line);
};

}  // namespace blz
