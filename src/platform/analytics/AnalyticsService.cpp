/*
 * Stamps each event with the time and the run's id, queues it, and appends the queue to a file as
 * lines of JSON when asked. sendCustomEvent puts a copy in recorded_ before it looks at consent,
 * then moves the event into queue_. flush empties queue_ after appendQueued reports success, so a
 * failed write leaves the events for the next flush. Consent acts at both ends: Declined stops the
 * queueing and drops what waits, while Unanswered lets events queue but keeps flush from writing
 * them.
 */
#include "platform/analytics/AnalyticsService.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"

namespace blz {
namespace {

// Eight random bytes as two hex digits each give 16 characters; "%02x" pads small values, so 10
// becomes "0a".
std::string newRunId() {
  std::random_device device;
  std::uniform_int_distribution<unsigned> byte(0, 255);
  std::string id;
  char hex[3];
  for (int i = 0; i < 8; ++i) {
    std::snprintf(hex, sizeof hex, "%02x", byte(device));
    id += hex;
  }
  return id;
}

std::string utcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // time_t holds whole seconds, so the fraction is taken separately: 5042 ms since the epoch
  // leaves 42, printed as ".042Z".
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[24];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
  char text[40];
  std::snprintf(text, sizeof text, "%s.%03dZ", stamp, static_cast<int>(millis));
  return text;
}

}  // namespace

AnalyticsService::AnalyticsService() : runId_(newRunId()) {}

AnalyticsService::AnalyticsService(const std::filesystem::path& dataDir)
    : file_(dataDir / kFileName), runId_(newRunId()) {}

AnalyticsResult AnalyticsService::sendCustomEvent(
    std::string_view name, const std::map<std::string, std::string>& parameters) {
  AnalyticsEvent event{utcNow(), runId_, std::string(name), parameters};
  recorded_.push_back(event);
  if (consent_ == AnalyticsConsent::Declined) return AnalyticsResult::NotWritten;
  // A log that cannot be written must not grow without bound: the oldest waiting events go.
  if (queue_.size() >= kMaxQueued) queue_.erase(queue_.begin());
  queue_.push_back(std::move(event));
  return AnalyticsResult::Ok;
}

void AnalyticsService::setConsent(AnalyticsConsent consent) {
  consent_ = consent;
  if (consent == AnalyticsConsent::Declined) queue_.clear();
}

AnalyticsResult AnalyticsService::flush() {
  if (consent_ != AnalyticsConsent::Given) return AnalyticsResult::NotWritten;
  if (file_.empty()) {
    // With no file to write to, the events are dropped here instead of piling up to kMaxQueued;
    // recorded_ still holds them.
    queue_.clear();
    return AnalyticsResult::NotWritten;
  }
  if (queue_.empty()) return AnalyticsResult::Ok;
  if (!appendQueued()) return AnalyticsResult::NotWritten;
  queue_.clear();
  return AnalyticsResult::Ok;
}

bool AnalyticsService::appendQueued() {
  std::error_code error;
  PrivateFiles::createFolders(file_.parent_path(), error);
  PrivateFiles::createFile(file_, error);
  const bool cutOff = endsMidLine(file_);
  std::ofstream out(file_, std::ios::app);
  if (!out) {
    reportWriteFailure("cannot be opened");
    return false;
  }
  // A line cut off by a crash or a full disk is ended first, so it cannot swallow the next event.
  if (cutOff) out << '\n';
  for (const AnalyticsEvent& event : queue_) out << toJsonLine(event) << '\n';
  // Flushing before the check brings out errors on text still in the stream's buffer. Without it
  // this could return true for lines that never left, and flush would clear the queue.
  out.flush();
  if (!out) {
    reportWriteFailure("could not be written");
    return false;
  }
  return true;
}

bool AnalyticsService::endsMidLine(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // The file is opened at its end, so tellg gives its size. A missing or empty file has no last
  // byte to look at.
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

void AnalyticsService::reportWriteFailure(std::string_view problem) {
  if (failureReported_) return;
  failureReported_ = true;
  Log::warning("analytics log " + file_.string() + " " + std::string(problem) +
               "; events are kept in memory for this run");
}

std::string AnalyticsService::toJsonLine(const AnalyticsEvent& event) {
  nlohmann::json line = {{"time", event.time},
                         {"run", event.runId},
                         {"event", event.name},
                         {"parameters", event.parameters}};
  return line.dump();
}

}  // namespace blz
