/*
 * Forwards scene button operations to AnalyticsReporter, adding the scene and event type that
 * belong to each. LevelClicked stores the chosen level in levelNo, and the gameplay reports then
 * send that stored number, so it has to be set before they run or they carry its earlier value.
 */
#include "reporting/ReportEvents.h"

#include <string>

#include "reporting/AnalyticsReporter.h"

namespace game {

void ReportEvents::PlayClicked() {
  // The two-argument overload is used because no level is chosen yet; it sends "None" as the
  // value.
  AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked);
}

void ReportEvents::LevelClicked(int levelNoSelected) {
  // Stored before reporting: after LevelClicked(3), this report and a later Levelfailed both send
  // "3".
  levelNo = levelNoSelected;
  AnalyticsReporter::EventReport(analyticsScenes::LevelsSelection,
                                 analyticsGameEvents::LevelsSelected, std::to_string(levelNo));
}

void ReportEvents::PauseClicked() {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::PauseClicked,
                                 std::to_string(levelNo));
}

void ReportEvents::ResumeClicked() {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::ResumedFromPause,
                                 std::to_string(levelNo));
}

void ReportEvents::Levelfailed() {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelFailed,
                                 std::to_string(levelNo));
}

void ReportEvents::LevelCleared() {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted,
                                 std::to_string(levelNo));
}

void ReportEvents::GameplayStarted() {
  // Reads levelNo without changing it, so a restart reports the same level again.
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay,
                                 analyticsGameEvents::GamePlayStartWithLevel,
                                 std::to_string(levelNo));
}

void ReportEvents::GameQuited() {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::QuitedGame,
                                 std::to_string(levelNo));
}

}  // namespace game
