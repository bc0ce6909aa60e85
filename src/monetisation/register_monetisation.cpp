#include "monetisation/AdsManager.h"
#include "monetisation/MonetisationTypes.h"
#include "monetisation/ReportEvents.h"
#include "monetisation/adLocation.h"
#include "monetisation/analyticsAdsEvents.h"
#include "monetisation/analyticsGameEvents.h"
#include "monetisation/analyticsScenes.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void registerMonetisationTypes() {
  auto& registry = blz::TypeRegistry::global();
  registry.enumeration<analyticsScenes>("analyticsScenes",
                                        {{"MainMenu", analyticsScenes::MainMenu},
                                         {"LevelsSelection", analyticsScenes::LevelsSelection},
                                         {"GamePlay", analyticsScenes::GamePlay},
                                         {"MiniGame", analyticsScenes::MiniGame}});
  using G = analyticsGameEvents;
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
  using L = adLocation;
  registry.enumeration<L>("adLocation", {{"MainMenu", L::MainMenu},
                                         {"ModeSelection", L::ModeSelection},
                                         {"LevelSelection", L::LevelSelection},
                                         {"Store", L::Store},
                                         {"Loading", L::Loading},
                                         {"Pause", L::Pause},
                                         {"Resume", L::Resume},
                                         {"GamePlay", L::GamePlay},
                                         {"LevelComplete", L::LevelComplete},
                                         {"LevelFail", L::LevelFail},
                                         {"Restart", L::Restart},
                                         {"RewardedVideo", L::RewardedVideo}});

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
  registry.component<AdsManager>("AdsManager").op("showAd", &AdsManager::showAd);
}

}  // namespace game
