#pragma once

#include <string>

#include "reporting/analyticsAdsEvents.h"
#include "reporting/analyticsGameEvents.h"
#include "reporting/analyticsScenes.h"

namespace game {

// The one way the game reports to analytics: an event named after the scene, with one
// parameter keyed by the event type. Stateless; it never fails towards its callers (without an
// analytics service in the engine the report is dropped, and that is logged once per run).
class AnalyticsReporter {
 public:
  AnalyticsReporter() = delete;

  static void EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                          const std::string& parametersRequired);
  static void EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                             const std::string& parametersRequired);
  // The parameterless form: the value is "None" and no start-up line is logged.
  static void EventReport(analyticsScenes scene, analyticsGameEvents eventType);

  // The player's answer to the privacy question: from an acceptance on the events are written
  // (those that waited for the answer too), from a refusal on none is, until an acceptance.
  static void PrivacyAnswered(bool accepted);

 private:
  static void logStartupSetting();
  static void send(analyticsScenes scene, const std::string& key, const std::string& value);
};

}  // namespace game
