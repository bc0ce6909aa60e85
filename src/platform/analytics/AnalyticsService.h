#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"

namespace blz {

enum class AnalyticsResult { Ok, NotWritten };

// What the player answered about recording game events. Until they answer, events wait in
// memory for the answer; declined, none is kept for the file (those waiting are dropped);
// given, they are written.
enum class AnalyticsConsent { Unanswered, Declined, Given };

// The local analytics log. Custom events are queued by sendCustomEvent and appended to
// `analytics.jsonl` in the data folder, one JSON object per line, on flush. Nothing here throws
// or blocks the game: a file that cannot be written is reported once in the log and its events
// wait in the queue (up to kMaxQueued) for the next flush. Main thread only.
class AnalyticsService {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::size_t kMaxQueued = 1000;

  // A service that keeps its events in memory only (tests, tools).
  AnalyticsService();
  // A service that writes to `dataDir`/analytics.jsonl; the folder is created on first flush.
  explicit AnalyticsService(const std::filesystem::path& dataDir);

  // The "initialise on start-up" setting; on unless the program turns it off.
  bool initializeOnStartup() const { return initializeOnStartup_; }
  void setInitializeOnStartup(bool on) { initializeOnStartup_ = on; }

  // Given unless the program sets it; takes effect for the next event and flush.
  void setConsent(AnalyticsConsent consent);
  AnalyticsConsent consent() const { return consent_; }

  // Queues one event, stamped with the time and run id (NotWritten, and not queued, while the
  // player has declined); it is also kept in recorded().
  AnalyticsResult sendCustomEvent(std::string_view name,
                                  const std::map<std::string, std::string>& parameters);
  // Appends the queued events to the file; NotWritten when there is no file, it failed or the
  // player has not given consent.
  AnalyticsResult flush();

  // Every event sent in this run, oldest first, whether or not it reached the file.
  const std::vector<AnalyticsEvent>& recorded() const { return recorded_; }
  void clearRecorded() { recorded_.clear(); }
  std::size_t queued() const { return queue_.size(); }
  const std::string& runId() const { return runId_; }
  // Empty for a memory-only service.
  const std::filesystem::path& file() const { return file_; }

  // The JSON line written for one event (without the newline).
  static std::string toJsonLine(const AnalyticsEvent& event);

 private:
  bool appendQueued();
  static bool endsMidLine(const std::filesystem::path& file);
  void reportWriteFailure(std::string_view problem);

  std::filesystem::path file_;
  std::string runId_;
  bool initializeOnStartup_ = true;
  AnalyticsConsent consent_ = AnalyticsConsent::Given;
  bool failureReported_ = false;
  std::vector<AnalyticsEvent> queue_;
  std::vector<AnalyticsEvent> recorded_;
};

}  // namespace blz
