/*
 * Reads the ad network's settings from a JSON file and adjusts them for a named test mode.
 * fromFile starts from the defaults and passes each known field to a reader that overwrites its
 * value only when type and range fit. A bad field is logged and costs only itself. applyMode works
 * on settings already filled in, so it belongs after fromFile.
 */
#include "platform/ads/AdSettings.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace blz {
namespace {

void reportBadField(const std::filesystem::path& file, const std::string& field,
                    const std::string& expected) {
  Log::error("ad settings " + file.string() + ": field \"" + field + "\" should be " + expected +
             "; using the default");
}

// A missing field keeps its default silently, while a present one of the wrong type, null
// included, is reported. Both bounds are allowed: with a limit of 600, 600 is taken and 600.5 is
// refused, not cut down to 600.
void readSeconds(const nlohmann::json& doc, const std::filesystem::path& file, const char* field,
                 double& out, double most) {
  if (!doc.contains(field)) return;
  const auto& v = doc[field];
  if (v.is_number() && v.get<double>() >= 0 && v.get<double>() <= most)
    out = v.get<double>();
  else
    reportBadField(file, field, "a number of seconds from 0 to " + std::to_string(int(most)));
}

void readShare(const nlohmann::json& doc, const std::filesystem::path& file, const char* field,
               double& out) {
  if (!doc.contains(field)) return;
  const auto& v = doc[field];
  if (v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1)
    out = v.get<double>();
  else
    reportBadField(file, field, "a number from 0 to 1");
}

void readText(const nlohmann::json& doc, const std::filesystem::path& file, const char* field,
              std::string& out) {
  if (!doc.contains(field)) return;
  if (doc[field].is_string())
    out = doc[field].get<std::string>();
  else
    reportBadField(file, field, "a text");
}

}  // namespace

// Keep this list in step with applyMode, which throws for a mode it does not know.
bool AdSettings::isMode(std::string_view mode) {
  return mode == "fill" || mode == "nofill" || mode == "fail" || mode == "slow";
}

void AdSettings::applyMode(std::string_view mode) {
  if (mode == "fill") {
    fillRate = 1;
    failureRate = 0;
  } else if (mode == "nofill") {
    fillRate = 0;
  } else if (mode == "fail") {
    // fillRate can stay as it is, since the network draws for failure before it looks at the fill.
    failureRate = 1;
  } else if (mode == "slow") {
    // Copies the value held at this moment, so a slowLatencySeconds from the file must have been
    // read before.
    latencySeconds = slowLatencySeconds;
  } else {
    throw std::invalid_argument("--ads needs fill, nofill, fail or slow, got \"" +
                                std::string(mode) + "\"");
  }
}

AdSettings AdSettings::fromFile(const std::filesystem::path& file) {
  AdSettings s;
  std::ifstream in(file);
  // A file that cannot be opened is no error: the defaults apply and nothing is logged.
  if (!in) return s;
  // The arguments mean no callback, no exceptions, and comments allowed in the file. Broken JSON
  // yields a discarded value, which is not an object and so ends in the branch below.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
  if (!doc.is_object()) {
    Log::error("ad settings " + file.string() + ": not a JSON object; using the defaults");
    return s;
  }
  constexpr double kMostSeconds = 600;
  readSeconds(doc, file, "initialiseSeconds", s.initialiseSeconds, kMostSeconds);
  readSeconds(doc, file, "latencySeconds", s.latencySeconds, kMostSeconds);
  readSeconds(doc, file, "slowLatencySeconds", s.slowLatencySeconds, kMostSeconds);
  readSeconds(doc, file, "interstitialCloseSeconds", s.interstitialCloseSeconds, kMostSeconds);
  readSeconds(doc, file, "rewardedSeconds", s.rewardedSeconds, kMostSeconds);
  readShare(doc, file, "fillRate", s.fillRate);
  readShare(doc, file, "failureRate", s.failureRate);
  readShare(doc, file, "showFailureRate", s.showFailureRate);
  readText(doc, file, "noFillMessage", s.noFillMessage);
  readText(doc, file, "failureMessage", s.failureMessage);
  readText(doc, file, "offlineMessage", s.offlineMessage);
  readText(doc, file, "rewardType", s.rewardType);
  if (doc.contains("rewardAmount")) {
    if (doc["rewardAmount"].is_number())
      s.rewardAmount = doc["rewardAmount"].get<double>();
    else
      reportBadField(file, "rewardAmount", "a number");
  }
  return s;
}

}  // namespace blz
