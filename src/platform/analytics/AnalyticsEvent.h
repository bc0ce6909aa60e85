#pragma once

#include <map>
#include <string>

namespace blz {

// One custom event as the analytics service recorded it.
struct AnalyticsEvent {
  std::string time;   // UTC, ISO 8601 with milliseconds, when it was sent
  std::string runId;  // the run of the program that sent it
  std::string name;
  std::map<std::string, std::string> parameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace blz
