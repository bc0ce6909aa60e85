/*
 * Enters the three analytics enums and the ReportEvents component in the global type registry. The
 * enums supply the event names and parameter keys that AnalyticsReporter sends, and the
 * component's operations are the calls that lead there. The texts are written out separately from
 * the C++ names, so a renamed or added member needs a matching change here.
 */
#include "reporting/register_reporting.h"

#include "platform/core/TypeRegistry.h"
#include "reporting/ReportEvents.h"
#include "reporting/analyticsAdsEvents.h"
#include "reporting/analyticsGameEvents.h"
#include "reporting/analyticsScenes.h"

namespace game {

void registerReportingTypes() {
  auto& registry = blz::TypeRegistry::global();
  registry.enumeration<analyticsScenes>("analyticsScenes",
                                        {{"MainMenu", analyticsScenes::MainMenu},
                                         {"LevelsSelection", analyticsScenes::LevelsSelection},
                                         {"GamePlay", analyticsScenes::GamePlay},
                                         {"MiniGame", analyticsScenes::MiniGame}});
  using G = analyticsGameEvents;
  // Lists all fourteen enumerators, including those that ReportEvents does not send, such as
  // TimeOver and LevelRestarted.
  registry.enumeration<G>(
      "analyticsGameEvents",
      {{"PlayButtonClicked", G::PlayButtonClicked},
       {"LevelsSelected", G::LevelsSelected},
       {"LevelFailed", G::LevelFailed},
       {"TimeOver", G::TimeOver},
       {"LevelCompleted", G::LevelCompleted},
       {"PauseClicked", G::PauseClicked},
       {"ResumedFromPause", G::ResumedFromPause},
       {"ReturnToMenuFromPause", G::ReturnToMenuFromPause},
       {"LevelRestarted", G::LevelRestarted},
       {"NextLevelClicked", G::NextLevelClicked},
       {"MovedToMainMenuFromLevelFail", G::MovedToMainMenuFromLevelFail},
       {"MovedToMainMenuFromLevelComplete", G::MovedToMainMenuFromLevelComplete},
       {"QuitedGame", G::QuitedGame},
       {"GamePlayStartWithLevel", G::GamePlayStartWithLevel}});
  using A = analyticsAdsEvents;
  registry.enumeration<A>("analyticsAdsEvents", {{"Banner", A::Banner},
                                                 {"Interstitial", A::Interstitial},
                                                 {"RewardedAdShown", A::RewardedAdShown},
                                                 {"RewardGiven", A::RewardGiven}});

  // Registering levelNo as a field lets the level be set without a LevelClicked call. LevelClicked
  // is the only operation that takes an argument, the level number. The text "Levelfailed" follows
  // the method's spelling and differs in case from the event key "LevelFailed".
  registry.component<ReportEvents>("ReportEvents")
      .field("levelNo", &ReportEvents::levelNo)
      .op("PlayClicked", &ReportEvents::PlayClicked)
      .op("LevelClicked", &ReportEvents::LevelClicked)
      .op("PauseClicked", &ReportEvents::PauseClicked)
      .op("ResumeClicked", &ReportEvents::ResumeClicked)
      .op("Levelfailed", &ReportEvents::Levelfailed)
      .op("LevelCleared", &ReportEvents::LevelCleared)
      .op("GameplayStarted", &ReportEvents::GameplayStarted)
      .op("GameQuited", &ReportEvents::GameQuited);
}

}  // namespace game
