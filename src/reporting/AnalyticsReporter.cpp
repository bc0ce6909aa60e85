/*
 * Turns a scene, an event type and a value into one custom analytics event and flushes it at once.
 * The public report methods convert the event type to text and meet in send, which looks the
 * service up anew for each report. The only state is a per-run flag that keeps the warning about
 * an absent service from repeating.
 */
#include "reporting/AnalyticsReporter.h"

#include <map>

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/core/TypeRegistry.h"

namespace game {
namespace {

blz::RunStatic<bool> missingServiceReported{false};

blz::AnalyticsService* service() {
  if (!blz::Engine::exists()) return nullptr;
  blz::AnalyticsService* found = blz::Engine::current().findService<blz::AnalyticsService>();
  if (!found && !missingServiceReported.get()) {
    missingServiceReported = true;
    blz::Log::warning("analytics: the engine has no analytics service; reports are dropped");
  }
  return found;
}

}  // namespace

void AnalyticsReporter::EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                                    const std::string& parametersRequired) {
  logStartupSetting();
  send(scene, blz::name(eventType), parametersRequired);
}

void AnalyticsReporter::EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                                       const std::string& parametersRequired) {
  logStartupSetting();
  // For example, GamePlay, Interstitial and "4" send the event "GamePlay" with the single
  // parameter Interstitial = "4".
  send(scene, blz::name(eventType), parametersRequired);
}

void AnalyticsReporter::EventReport(analyticsScenes scene, analyticsGameEvents eventType) {
  send(scene, blz::name(eventType), "None");
}

void AnalyticsReporter::PrivacyAnswered(bool accepted) {
  blz::AnalyticsService* analytics = service();
  if (!analytics) return;
  // The answer is set before the flush, so the flush already runs under the new consent.
  analytics->setConsent(accepted ? blz::AnalyticsConsent::Given : blz::AnalyticsConsent::Declined);
  analytics->flush();
}

void AnalyticsReporter::logStartupSetting() {
  blz::AnalyticsService* analytics = service();
  // An absent service counts as not initialised, so the log line is written either way.
  const bool initialised = analytics && analytics->initializeOnStartup();
  blz::Log::info(initialised ? "Initialize on Startup" : "Not Initialize on Startup");
}

void AnalyticsReporter::send(analyticsScenes scene, const std::string& key,
                             const std::string& value) {
  blz::AnalyticsService* analytics = service();
  if (!analytics) return;
  const std::map<std::string, std::string> parameters{{key, value}};
  analytics->sendCustomEvent(blz::name(scene), parameters);
  analytics->flush();
}

}  // namespace game
