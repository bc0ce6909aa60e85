/*
 * Publishes the gameplay classes to the global blz::TypeRegistry by tying strings to member
 * pointers, so fields and operations can be found by name at run time. registerGameplayTypes() is
 * the way in: it runs the reporting and monetisation registrations, then the enums and the level
 * record, then the components. The gameManager builder passes through two helpers, one for its
 * fields and one for its operations. Names are kept apart from the C++ identifiers, so renaming a
 * member leaves its registered name unchanged until the string is edited too. The UI and audio
 * headers supply the full types that gameManager.h only forward-declares.
 */
#include "gameplay/register_gameplay.h"
#include "gameplay/ClockTicks.h"
#include "gameplay/RateUs.h"
#include "gameplay/gameManager.h"
#include "markers/SeparatorAttribute.h"
#include "monetisation/register_monetisation.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "reporting/register_reporting.h"

using namespace game;

namespace {

// Value types come before the components that hold them: gameManager has a GameStatus field and a
// vector of LevelsData. Each enumerator is paired with its name by hand, so a new GameStatus or
// Trucks value stays unknown to the registry until a pair is added here.
void registerEnumsAndRecords(blz::TypeRegistry& registry) {
  registry.enumeration<GameStatus>("GameStatus", {{"Start", GameStatus::Start},
                                                  {"GamePlaying", GameStatus::GamePlaying},
                                                  {"Pause", GameStatus::Pause},
                                                  {"GameOver", GameStatus::GameOver},
                                                  {"LevelComplete", GameStatus::LevelComplete}});
  // These two names also occur as gameManager fields, but there they are references to scene
  // objects; here they are enum values.
  registry.enumeration<Trucks>(
      "Trucks", {{"Yellow_Truck", Trucks::Yellow_Truck}, {"Green_Truck", Trucks::Green_Truck}});
  // A record describes plain data without operations. LevelsData is not a component of its own
  // here; it is the element type of gameManager::AllLevelsData, so its fields describe one entry
  // of that table.
  registry.record<LevelsData>("LevelsData")
      .field("IfLevelConsistTime", &LevelsData::IfLevelConsistTime)
      .field("LevelsTime", &LevelsData::LevelsTime)
      .field("Levels", &LevelsData::Levels)
      .field("LevelsPosition", &LevelsData::LevelsPosition)
      .field("trucks", &LevelsData::trucks)
      .field("MinimumAngle", &LevelsData::MinimumAngle)
      .field("MaximumAngle", &LevelsData::MaximumAngle);
}

// Registers the public instance fields of gameManager except failedBecause. The static instance is
// left out as well, being one per run and not part of an object's data. Private members such as
// navigationStarted_ cannot be listed, because C++ does not let code outside the class form a
// pointer to them. A field added to the class must be added here by hand, or the registry will not
// know it.
void registerGameManagerFields(blz::TypeBuilder<gameManager>& type) {
  using G = gameManager;
  // Each heading() call comes just before the fields it groups, so a new field belongs below the
  // heading that suits it. The grouping is by use and not by type: WaterSound stands under the
  // sounds although it refers to a SceneObject, and LevelFail there is a sound, while the
  // operation that loses the level is OnLevelFail.
  type.heading(SeparatorAttribute("State"))
      .field("gameStatus", &G::gameStatus)
      .field("gamePlayTime", &G::gamePlayTime)
      .heading(SeparatorAttribute("HUD texts"))
      .field("WaveEnemyKilledTxt", &G::WaveEnemyKilledTxt)
      .field("CoinsCountTxt", &G::CoinsCountTxt)
      .field("TotalCoinsCountTxt", &G::TotalCoinsCountTxt)
      .field("TimeLeftTxt", &G::TimeLeftTxt)
      .heading(SeparatorAttribute("Pictures"))
      .field("TimeOverSprite", &G::TimeOverSprite)
      .field("LoadingAd", &G::LoadingAd)
      .heading(SeparatorAttribute("Settings"))
      .field("MusicToggle", &G::MusicToggle)
      .field("SoundToggle", &G::SoundToggle)
      .field("VibrationToggle", &G::VibrationToggle)
      .heading(SeparatorAttribute("Control modes"))
      .field("CarTilt", &G::CarTilt)
      .field("CarRL", &G::CarRL)
      .field("CarSteer", &G::CarSteer)
      .field("N_CarTilt", &G::N_CarTilt)
      .field("N_CarRL", &G::N_CarRL)
      .field("N_CarSteer", &G::N_CarSteer)
      .field("H_CarTilt", &G::H_CarTilt)
      .field("H_CarRL", &G::H_CarRL)
      .field("H_CarSteer", &G::H_CarSteer)
      .heading(SeparatorAttribute("Outcome and loading panels"))
      .field("GameOverTitile", &G::GameOverTitile)
      .field("FailReasonText", &G::FailReasonText)
      .field("LoadingTitile", &G::LoadingTitile)
      .heading(SeparatorAttribute("Driving controls"))
      .field("ControlHuds", &G::ControlHuds)
      .heading(SeparatorAttribute("Clock and counters"))
      .field("gameTime", &G::gameTime)
      .field("miliseconds", &G::miliseconds)
      .field("seconds", &G::seconds)
      .field("minutes", &G::minutes)
      .field("CoinsPicked", &G::CoinsPicked)
      .field("TotalCoinsPicked", &G::TotalCoinsPicked)
      .field("LevelNumber", &G::LevelNumber)
      .field("WaveRemaining", &G::WaveRemaining)
      .field("KillCounterForAmmoReward", &G::KillCounterForAmmoReward)
      .heading(SeparatorAttribute("Level flags"))
      .field("isGameOver", &G::isGameOver)
      .field("IsTimeStart", &G::IsTimeStart)
      .field("IsTimeOver", &G::IsTimeOver)
      .field("IsTimeLess", &G::IsTimeLess)
      .field("isLevelCompButRetry", &G::isLevelCompButRetry)
      .field("IsGameStart", &G::IsGameStart)
      .field("IsLastLevel", &G::IsLastLevel)
      .heading(SeparatorAttribute("Briefing text"))
      .field("letterPause", &G::letterPause)
      .field("sound", &G::sound)
      .field("objective_text", &G::objective_text)
      .field("textComp", &G::textComp)
      .field("message", &G::message)
      .field("StoryTxt", &G::StoryTxt)
      .heading(SeparatorAttribute("Scene objects"))
      .field("hud", &G::hud)
      .field("Player", &G::Player)
      .field("Story", &G::Story)
      .field("timeAlarm", &G::timeAlarm)
      .field("LevelParent", &G::LevelParent)
      .field("LevelPositionsParent", &G::LevelPositionsParent)
      .field("NextWaveIndication", &G::NextWaveIndication)
      .field("AmmoRewardIndication", &G::AmmoRewardIndication)
      .field("Yellow_Truck", &G::Yellow_Truck)
      .field("Green_Truck", &G::Green_Truck)
      .field("TimeUi", &G::TimeUi)
      .heading(SeparatorAttribute("Sounds"))
      .field("BgmSFX", &G::BgmSFX)
      .field("BtnSFX", &G::BtnSFX)
      .field("LevelWinSFx", &G::LevelWinSFx)
      .field("LevelFail", &G::LevelFail)
      .field("WaterSound", &G::WaterSound)
      .heading(SeparatorAttribute("Panels and controls"))
      .field("Dialogs", &G::Dialogs)
      .field("Loading", &G::Loading)
      .field("CannonGun", &G::CannonGun)
      .field("ArrowIndicator", &G::ArrowIndicator)
      .field("ControlButtons", &G::ControlButtons)
      .field("ResetButtons", &G::ResetButtons)
      .heading(SeparatorAttribute("Progress"))
      .field("IsCompleted", &G::IsCompleted)
      .heading(SeparatorAttribute("Rewarded video"))
      .field("CheckInternet", &G::CheckInternet)
      .field("PermissionForAd", &G::PermissionForAd)
      .field("youAreRewarded", &G::youAreRewarded)
      .field("WatchVideoBtn", &G::WatchVideoBtn)
      .heading(SeparatorAttribute("Level table"))
      .field("AllLevelsData", &G::AllLevelsData);
}

// The operations that buttons, toggles, messages and delayed calls reach. The timed routines
// and the two-argument operations are started from code only.
void registerGameManagerOperations(blz::TypeBuilder<gameManager>& type) {
  using G = gameManager;
  // Each operation listed takes no argument or exactly one: onControlsHud a bool, OnCoinsCount and
  // SetWaveCount an int, OpenUrl a string. FailBecause and showTimeLeft are not listed either, so
  // they too are reached by direct C++ calls. The strings copy the members' spelling to the
  // letter, as in RewardSuccessfull, or the small first letter of ok_RewardedPannel beside
  // Ok_CheckInternet; a caller that looks an operation up must use the same form.
  type.op("OnSetPlayerPosition", &G::OnSetPlayerPosition)
      .op("OK_Objective", &G::OK_Objective)
      .op("OnInitialStory", &G::OnInitialStory)
      .op("StartObjective", &G::StartObjective)
      .op("onControlsHud", &G::onControlsHud)
      .op("Steer", &G::Steer)
      .op("Tilt", &G::Tilt)
      .op("ControlBtn", &G::ControlBtn)
      .op("CannonSetting", &G::CannonSetting)
      .op("GameTimer", &G::GameTimer)
      .op("OnCoinsCount", &G::OnCoinsCount)
      .op("OnEnemyKill", &G::OnEnemyKill)
      .op("OnWaveCount", &G::OnWaveCount)
      .op("SetWaveCount", &G::SetWaveCount)
      .op("OnTotalCoinsCount", &G::OnTotalCoinsCount)
      .op("OnLevelComplete", &G::OnLevelComplete)
      .op("OnLevelFail", &G::OnLevelFail)
      .op("SetLoadingText", &G::SetLoadingText)
      .op("Next", &G::Next)
      .op("Retry", &G::Retry)
      .op("Resume", &G::Resume)
      .op("Menu", &G::Menu)
      .op("Pause", &G::Pause)
      .op("buttonClick", &G::buttonClick)
      .op("OpenUrl", &G::OpenUrl)
      .op("Setting", &G::Setting)
      .op("Oka_Settings", &G::Oka_Settings)
      .op("MusicController", &G::MusicController)
      .op("SoundController", &G::SoundController)
      .op("VibrationController", &G::VibrationController)
      .op("MusicBehaviour", &G::MusicBehaviour)
      .op("SoundBehaviour", &G::SoundBehaviour)
      .op("VibrationBehaviour", &G::VibrationBehaviour)
      .op("WatchVideo", &G::WatchVideo)
      .op("WatchVideo_yes", &G::WatchVideo_yes)
      .op("WatchVideo_No", &G::WatchVideo_No)
      .op("Ok_CheckInternet", &G::Ok_CheckInternet)
      .op("ok_RewardedPannel", &G::ok_RewardedPannel)
      .op("RewardSuccessfull", &G::RewardSuccessfull)
      .op("RewardFailed", &G::RewardFailed)
      .op("AdReward", &G::AdReward)
      .op("ResetButton", &G::ResetButton)
      .op("wait", &G::wait);
}

}  // namespace

namespace game {

// Registers the types that gameplay builds on first and the gameplay components last. A new
// gameplay component is added here, and an enum or record that it uses goes into
// registerEnumsAndRecords(), which runs before the first component.
void registerGameplayTypes() {
  registerReportingTypes();
  registerMonetisationTypes();
  auto& registry = blz::TypeRegistry::global();
  registerEnumsAndRecords(registry);
  // The builder is kept in a named variable because both helpers take it by non-const reference
  // and add to the same type.
  auto manager = registry.component<gameManager>("gameManager");
  registerGameManagerFields(manager);
  registerGameManagerOperations(manager);
  registry.component<ClockTicks>("ClockTicks")
      .field("tick", &ClockTicks::tick)
      .field("label", &ClockTicks::label);
  // The popup and its link are fields, while the check and the two answers are operations.
  registry.component<RateUs>("RateUs")
      .field("RateUsPopup", &RateUs::RateUsPopup)
      .field("RateUsLink", &RateUs::RateUsLink)
      .op("CheckForRateUs", &RateUs::CheckForRateUs)
      .op("GoToStoreLink", &RateUs::GoToStoreLink)
      .op("NotNow", &RateUs::NotNow);
}

}  // namespace game
