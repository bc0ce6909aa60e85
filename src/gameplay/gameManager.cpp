// The gameplay controller. Sections, in order: set-up and the per-frame step; the objective
// panel and control modes; the mission clock and HUD counters; the level's outcome and
// navigation; settings; the rewarded video; the truck reset; helpers.
#include "gameplay/gameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "common/GameEvents.h"
#include "common/PreferenceKeys.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/LevelRule.h"
#include "gameplay/PlayerSettings.h"
#include "gameplay/RateUs.h"
#include "gameplay/Wallet.h"
#include "monetisation/AdsManager.h"
#include "monetisation/RewardedVideoRequest.h"
#include "platform/ads/AdNetwork.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Listener.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/joystick/TouchRotation.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/VehicleController.h"
#include "reporting/AnalyticsReporter.h"

namespace game {
namespace {

constexpr float kResetButtonSpeedKmh = 3;
constexpr float kResetLift = 3;
constexpr float kWarningSeconds = 10;
// Passed to LoadingWait, which adds it to its own 2 seconds, so leaving takes at least 7 seconds
// plus the time an ad is open.
constexpr float kNavigationLoadSeconds = 5;
constexpr int kModeButtons = blz::VehicleController::kTouchButtons;
constexpr int kModeTilt = blz::VehicleController::kTilt;
constexpr int kModeSteeringWheel = blz::VehicleController::kSteeringWheel;

// Positions in Dialogs, so the values must follow the order of that list. setDialog ignores a slot
// the list does not reach.
enum DialogSlot : std::size_t {
  kPauseDialog = 0,
  kLevelCompleteDialog = 1,
  kLastLevelDialog = 2,
  kLevelFailedDialog = 3,
  kSettingsDialog = 4,
};

// Built anew for each use; it holds only a reference to the store, so no progress is cached here.
LevelProgress progress() {
  return LevelProgress(blz::PreferenceStore::of(blz::Engine::current()));
}

int storedLevelNumber() {
  return progress().storedNumber();
}

// The stored level as an analytics value, "=N"; built in steps, as GCC 12 misreads
// "=" + std::to_string(n) as an overlapping copy.
std::string storedLevelValue() {
  std::string value = "=";
  value += std::to_string(storedLevelNumber());
  return value;
}

// A value in the clock's "00" format: at least two digits, rounded half away from zero.
std::string twoDigits(float value) {
  const long rounded = std::lround(value);
  char text[24];
  // The sign is printed apart from the digits because a width of two would count it: -5 gives
  // "-05", where a plain %02ld would give "-5".
  std::snprintf(text, sizeof text, "%s%02ld", rounded < 0 ? "-" : "", std::labs(rounded));
  return text;
}

// A value with no format, as the time-out text shows it ("0").
std::string plainNumber(float value) {
  char text[32];
  // %g drops trailing zeros, so 0 gives "0" where std::to_string would give "0.000000".
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// References left empty in a scene are skipped here, so callers need no check of their own.
void setText(const blz::Ref<blz::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

// A button's look is its target graphic, or the first image on its object.
void setSprite(const blz::Ref<blz::Button>& button, const blz::AssetRef<blz::Sprite>& sprite) {
  if (!button) return;
  blz::Image* image = button->tintedGraphic.as<blz::Image>().get();
  if (!image) image = button->object().component<blz::Image>();
  if (image) image->sprite = sprite;
}

void showSpriteAtNativeSize(const blz::Ref<blz::Image>& image,
                            const blz::AssetRef<blz::Sprite>& sprite) {
  if (!image) return;
  image->sprite = sprite;
  // The size is taken from the sprite, so the sprite must be assigned first.
  image->setNativeSize();
}

void report(analyticsGameEvents event, const std::string& value) {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, event, value);
}

// A placement request and its advertising report, only when the ad manager exists.
void requestAd(adLocation placement, const char* reportText = nullptr) {
  // Without a report text the placement is still requested but not reported, as Resume does.
  if (!AdsManager::instance) return;
  AdsManager::instance->showAd(placement);
  if (reportText)
    AnalyticsReporter::EventReportAds(analyticsScenes::GamePlay,
                                      placement == adLocation::GamePlay
                                          ? analyticsAdsEvents::Banner
                                          : analyticsAdsEvents::Interstitial,
                                      reportText);
}

}  // namespace

// --- Set-up and the per-frame step -----------------------------------------------------------

void gameManager::onCreate() {
  gameStatus = GameStatus::Start;
  // Must run before levelToPlay, because a first play stores level 1 and levelToPlay reads it.
  // Steer makes the steering wheel the first control mode, which onFirstFrame later reads back.
  if (progress().beginFirstPlay()) Steer();
  setTimeScale(1);
  LevelNumber = progress().levelToPlay(static_cast<int>(AllLevelsData.size()));
  // The first manager created stays the shared one; a later one does not replace it while the
  // reference holds.
  if (!instance) instance = blz::Ref<gameManager>(this);
}

void gameManager::onFirstFrame() {
  // Lets the music ignore the listener's volume, so the sound setting can mute the effects without
  // muting the track.
  if (BgmSFX) BgmSFX->ownVolumeOnly = true;
  setTimeScale(1);
  IsCompleted = false;
  for (std::size_t slot = 0; slot < Dialogs.size(); ++slot) setDialog(slot, false);
  // The order matters: the level roots must be filled before the truck is placed at its spawn
  // point and before OK_Objective switches the level's root on.
  fillLevelRoots();
  OnSetPlayerPosition();
  IsGameStart = true;
  setTimeScale(1);
  OK_Objective();
  MusicBehaviour();
  SoundBehaviour();
  // Showing the mode marks its button and writes the same mode back. Any value other than wheel or
  // tilt ends up as the touch buttons.
  const int mode = blz::VehicleController::mobileControlMode();
  if (mode == kModeSteeringWheel)
    Steer();
  else if (mode == kModeTilt)
    Tilt();
  else
    ControlBtn();
  // Comes after OnSetPlayerPosition, which may have replaced CannonGun with the cannon of the
  // truck in use; the yaw limits must go to that one.
  CannonSetting();
  requestAd(adLocation::GamePlay, "Hide Banner");
  report(analyticsGameEvents::GamePlayStartWithLevel,
         "Level = " + std::to_string(storedLevelNumber()));
}

// Child i of each container belongs to level i.
void gameManager::fillLevelRoots() {
  for (std::size_t i = 0; i < AllLevelsData.size(); ++i) {
    LevelsData& level = AllLevelsData[i];
    // A container with fewer children than there are levels leaves the remaining references as
    // they were.
    if (LevelParent && i < LevelParent->childCount()) level.Levels = &LevelParent->child(i);
    if (LevelPositionsParent && i < LevelPositionsParent->childCount())
      level.LevelsPosition = &LevelPositionsParent->child(i);
  }
}

void gameManager::onFrame() {
  // Answered before the checks below, because the key that resumes has to work while the game is
  // not in play.
  answerPauseKeys();
  const LevelsData* level = levelEntry();
  if (!level || !level->IfLevelConsistTime || !IsGameStart) return;
  // Setting holds the clock through IsGameStart without touching the status, while an outcome
  // changes the status, so both are checked.
  if (gameStatus != GameStatus::GamePlaying) return;
  GameTimer();
  if (blz::VehicleController* vehicle = playerVehicle())
    setActive(ResetButtons, vehicle->speedKmh() < kResetButtonSpeedKmh);
}

// Escape (when no dialog took it) or P pauses a running level, as the HUD's pause button does,
// and so does the window losing the focus or being minimised. P on the pause panel resumes, as
// Escape does through the panel's resume button.
void gameManager::answerPauseKeys() {
  const auto* input = engine().findService<blz::Input>();
  if (!input) return;
  const bool pauseKey = input->actionPressed(blz::ControlAction::Pause);
  // With the settings drawn over the pause panel, P falls through to Pause, which does nothing
  // because the status is already Pause.
  if (pauseKey && pausePanelOnTop())
    Resume();
  else if (pauseKey || input->backPressed() || input->focusLost())
    Pause();
}

bool gameManager::pausePanelOnTop() const {
  const auto open = [this](std::size_t slot) {
    return slot < Dialogs.size() && Dialogs[slot] && Dialogs[slot]->activeInScene();
  };
  // The settings dialog is checked too, so that P does not resume the game underneath it.
  return gameStatus == GameStatus::Pause && open(kPauseDialog) && !open(kSettingsDialog);
}

const LevelsData* gameManager::levelEntry() const {
  // The range is checked while the number is still signed; a negative one cast to size_t would
  // become huge. Callers treat null as a level without data.
  if (LevelNumber < 0 || LevelNumber >= static_cast<int>(AllLevelsData.size())) return nullptr;
  return &AllLevelsData[static_cast<std::size_t>(LevelNumber)];
}

// --- The objective panel and control modes ---------------------------------------------------

void gameManager::OnSetPlayerPosition() {
  const LevelsData* level = levelEntry();
  if (!level) return;
  if (level->trucks == Trucks::Yellow_Truck)
    Player = Yellow_Truck;
  else if (level->trucks == Trucks::Green_Truck)
    Player = Green_Truck;
  // Without a truck the placement is skipped, and the cannon, water sound and arrow stay those the
  // scene names.
  if (!Player) return;
  pointAtPlayersTruck();
  Player->setActive(true);
  if (level->LevelsPosition) {
    Player->setLocalPosition(level->LevelsPosition->position());
    Player->setLocalRotation(level->LevelsPosition->rotation());
  }
}

// The cannon, its water sound and the arrow are those of the truck the level drives (the
// scene names the yellow truck's), so the outcome stops the right cannon and sound.
void gameManager::pointAtPlayersTruck() {
  // Each part is replaced only when found, so a truck without one keeps the scene's reference. The
  // slashes in the longer path lead through nested children.
  if (blz::SceneObject* cannon = Player->findChild("Cannon")) CannonGun = cannon;
  if (blz::SceneObject* water = Player->findChild("Cannon/WaterJet/WaterSound")) WaterSound = water;
  if (blz::SceneObject* arrow = Player->findChild("Arrow")) ArrowIndicator = arrow;
}

// Puts the level into play: sets the clock to its starting value, swaps the story panel for the
// HUD, shows the level's root and sets the status that lets onFrame run the clock. onFirstFrame
// calls it directly, so a level starts without waiting for a button.
void gameManager::OK_Objective() {
  const LevelsData* level = levelEntry();
  if (level) gameTime = level->LevelsTime;
  IsGameStart = true;
  setActive(Story, false);
  setActive(hud, true);
  onControlsHud(true);
  if (level) setActive(level->Levels, true);
  gameStatus = GameStatus::GamePlaying;
}

void gameManager::OnInitialStory() {
  onControlsHud(false);
  const auto index = static_cast<std::size_t>(LevelNumber);
  // A level without a story text gets an empty one, so TypeText clears the label and types
  // nothing.
  objective_text = LevelNumber >= 0 && index < StoryTxt.size() ? StoryTxt[index] : std::string();
  setActive(Story, true);
  setActive(hud, false);
  startRoutine(TypeText());
}

blz::Routine gameManager::TypeText() {
  co_await blz::waitSeconds(0.2);
  // The routine types from its own member copy, so a change to objective_text while it runs does
  // not disturb the indices.
  message = objective_text;
  setText(textComp, "");
  // `at` moves on by whole characters: for "é!" the bytes C3 A9 are added together with end at 2,
  // and "!" follows in the next pass.
  for (std::size_t at = 0; at < message.size();) {
    // One character at a time, whole UTF-8 sequences.
    std::size_t end = at + 1;
    while (end < message.size() && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) ++end;
    if (textComp) textComp->setText(textComp->text() + message.substr(at, end - at));
    play(sound);
    at = end;
    co_await blz::waitSeconds(letterPause);
  }
}

void gameManager::StartObjective() {
  setTimeScale(1);
}

void gameManager::onControlsHud(bool IsActive) {
  // Only the canvases are switched; the objects that carry them stay active.
  for (const auto& canvas : ControlHuds)
    if (canvas) canvas->setEnabled(IsActive);
}

void gameManager::Steer() {
  showControlMode(kModeSteeringWheel);
}
void gameManager::Tilt() {
  showControlMode(kModeTilt);
}
void gameManager::ControlBtn() {
  showControlMode(kModeButtons);
}

// The single place where the mode changes, so exactly one of the three buttons gets its H_ sprite
// and the vehicle controller agrees with what is shown.
void gameManager::showControlMode(int mode) {
  setSprite(CarSteer, mode == kModeSteeringWheel ? H_CarSteer : N_CarSteer);
  setSprite(CarTilt, mode == kModeTilt ? H_CarTilt : N_CarTilt);
  setSprite(CarRL, mode == kModeButtons ? H_CarRL : N_CarRL);
  blz::VehicleController::setMobileControlMode(mode);
}

void gameManager::CannonSetting() {
  const LevelsData* level = levelEntry();
  if (!level || !CannonGun) return;
  if (auto* rotation = CannonGun->component<blz::TouchRotation>()) {
    rotation->minimumAngle = level->MinimumAngle;
    rotation->maximumAngle = level->MaximumAngle;
  }
}

// --- Mission clock and HUD counters ----------------------------------------------------------

void gameManager::GameTimer() {
  // The clock display is switched on at the first counted frame, so a level without a clock does
  // not turn it on.
  if (!IsTimeStart) {
    setActive(TimeUi, true);
    IsTimeStart = true;
  }
  if (gameTime > 0) {
    const float frame = time().delta();
    gameTime -= frame;
    // With 125.5 seconds left, minutes is 2 and seconds is the floor of 5.5, so 5. On the frame
    // that falls just below zero the floors would give -1 and 59, but the branch below replaces
    // that text in the same call.
    minutes = std::floor(gameTime / 60);
    seconds = std::floor(gameTime - minutes * 60);
    // Counts upwards in hundredths, apart from gameTime: a frame of 0.02 s adds 2, and the count
    // restarts once it has passed 90.
    miliseconds += frame * 100;
    setText(gamePlayTime,
            twoDigits(minutes) + ":" + twoDigits(seconds) + ":" + twoDigits(miliseconds));
    if (miliseconds > 90) miliseconds = 0;
  }
  if (gameTime <= 0 && !isGameOver && !IsCompleted) {
    seconds = minutes = miliseconds = 0;
    // Set before OnLevelFail, because the failure routine picks the title and the reason by it.
    IsTimeOver = true;
    OnLevelFail();
    setActive(timeAlarm, false);
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::TimeOver);
    // Must follow OnLevelFail, which returns at once when this flag is already set and would then
    // never show the failure.
    isGameOver = true;
    const std::string zero = plainNumber(minutes);
    setText(gamePlayTime, zero + ":" + zero + ":" + zero);
  }
  // IsTimeLess lets the alarm and the animation start once, not on every frame of the last ten
  // seconds.
  if (gameTime <= kWarningSeconds && !IsTimeLess && !IsCompleted) {
    setActive(timeAlarm, true);
    if (gamePlayTime)
      if (auto* animator = gamePlayTime->object().component<blz::Animator>())
        animator->play("Timer Txt Anim");
    IsTimeLess = true;
  } else if (gameTime > kWarningSeconds) {
    setActive(timeAlarm, false);
  }
  if (IsCompleted) setActive(timeAlarm, false);
}

void gameManager::OnCoinsCount(int Count) {
  // Coins gather here during the level and reach the wallet only on completion, so a failed level
  // pays nothing.
  CoinsPicked = blz::saturatingAdd(CoinsPicked, Count);
  setText(CoinsCountTxt, std::to_string(CoinsPicked));
}

void gameManager::OnEnemyKill() {
  KillCounterForAmmoReward = blz::saturatingAdd(KillCounterForAmmoReward, 1);
  OnCoinsCount(10);
  // Kills 3, 6, 9 and so on show the indication.
  if (KillCounterForAmmoReward % 3 == 0) setActive(AmmoRewardIndication, true);
}

void gameManager::OnWaveEnemyKill(int WaveTotalEnemies, int killedEnemies) {
  setText(WaveEnemyKilledTxt,
          std::to_string(WaveTotalEnemies) + " / " + std::to_string(killedEnemies));
}

void gameManager::OnWaveCount() {
  WaveRemaining -= 1;
}

void gameManager::SetWaveCount(int TotalWaves) {
  WaveRemaining = TotalWaves;
}

void gameManager::OnTotalCoinsCount() {
  setText(CoinsCountTxt, std::to_string(CoinsPicked));
  Wallet wallet(engine());
  // The bonus goes to the wallet but not into the level's own count: 250 coins picked with 1500 in
  // the wallet show as 250, and the total becomes 1850.
  wallet.earn(blz::saturatingAdd(CoinsPicked, LevelRule::kCompletionBonus));
  // Read back from the wallet, so the text shows the amount really stored, even when the sum was
  // capped.
  TotalCoinsPicked = wallet.cash();
  setText(TotalCoinsCountTxt, std::to_string(TotalCoinsPicked));
}

// A level without a clock says so instead.
void gameManager::showTimeLeft() {
  const LevelsData* level = levelEntry();
  if (!level || !level->IfLevelConsistTime) {
    setText(TimeLeftTxt, "NO CLOCK ON THIS LEVEL");
    return;
  }
  // Whole seconds, rounded down and never below 0: 125.9 becomes 125 and shows as "2:05".
  const int left = static_cast<int>(std::floor(std::max(gameTime, 0.0f)));
  setText(TimeLeftTxt, "TIME LEFT " + std::to_string(left / 60) + ":" + twoDigits(left % 60));
}

// --- Level outcome and navigation ------------------------------------------------------------

void gameManager::OnLevelComplete() {
  // Only the first outcome counts: a repeated completion, or one after a failure, would otherwise
  // pay and unlock again.
  if (gameStatus != GameStatus::GamePlaying || IsCompleted) return;
  if (CannonGun)
    if (auto* rotation = CannonGun->component<blz::TouchRotation>()) rotation->setEnabled(false);
  setActive(WaterSound, false);
  // Leaving GamePlaying stops the clock in onFrame and makes OnLevelFail and Pause refuse from
  // here on.
  gameStatus = GameStatus::LevelComplete;
  VibrationBehaviour();
  startRoutine(MissionCompleted());
  // A scene without the rating popup still completes its level.
  if (RateUs::instance)
    RateUs::instance->CheckForRateUs();
  else
    blz::Log::warning("no rating popup is registered in this scene");
  IsCompleted = true;
  // The stored number is still that of the completed level, since the routine raises it only after
  // its half-second wait.
  report(analyticsGameEvents::LevelCompleted, storedLevelValue());
}

blz::Routine gameManager::MissionCompleted() {
  vibrateWhenOn();
  setActive(NextWaveIndication, false);
  setActive(hud, false);
  setActive(ControlButtons, false);
  setTimeScale(1);
  // Paid before the first wait, so leaving while the panel is still to come does not lose the
  // coins.
  OnTotalCoinsCount();
  showTimeLeft();
  co_await blz::waitSeconds(0.5);

  play(LevelWinSFx);
  // The last level has no next one to unlock, so the stored number stays as it is and a different
  // dialog opens.
  if (LevelRule::isLast(LevelNumber)) {
    if (ArrowIndicator) engine().destroy(*ArrowIndicator);
    setDialog(kLastLevelDialog, true);
    IsLastLevel = true;
  } else {
    setDialog(kLevelCompleteDialog, true);
    // From here LevelNumber is the next level: completing index 4 unlocks 5, raises the stored 5
    // to 6 and leaves 5 here. retryBookkeeping relies on this.
    if (LevelNumber < static_cast<int>(AllLevelsData.size()))
      LevelNumber = progress().completed(LevelNumber);
  }
  // Set only after the progress has moved, so a Retry before this point does not take back a raise
  // that was never made.
  isLevelCompButRetry = true;
  co_await blz::waitSeconds(1.5);

  setListenerVolume(0);
  requestAd(adLocation::LevelComplete, "Level Complete");
  outcomeRoutineEnded_ = true;
}

void gameManager::OnLevelFail() {
  // isGameOver blocks a second failure, and IsCompleted keeps a failure from following a
  // completion.
  if (gameStatus != GameStatus::GamePlaying || IsCompleted || isGameOver) return;
  setActive(NextWaveIndication, false);
  VibrationBehaviour();
  gameStatus = GameStatus::GameOver;
  startRoutine(MissionFailed());
  report(analyticsGameEvents::LevelFailed, storedLevelValue());
}

void gameManager::FailBecause(std::string why) {
  // Must be called before OnLevelFail, because the reason is accepted only in play. A later call
  // in play replaces an earlier one.
  if (gameStatus == GameStatus::GamePlaying) failedBecause = std::move(why);
}

std::string gameManager::failReason() const {
  // Running out of time outranks a reason given earlier, and hearts are the answer when neither
  // applies.
  if (IsTimeOver) return "Out of time: the clock ran out before the job was done.";
  if (!failedBecause.empty()) return failedBecause;
  return "Out of hearts: the truck crashed once too often.";
}

blz::Routine gameManager::MissionFailed() {
  vibrateWhenOn();
  setTimeScale(1);
  // Other failures keep the title image set in the scene.
  if (IsTimeOver) showSpriteAtNativeSize(GameOverTitile, TimeOverSprite);
  setText(FailReasonText, failReason());
  if (BgmSFX) BgmSFX->stop();
  co_await blz::waitSeconds(0);

  play(LevelFail);
  // GameTimer has already set this after a timeout; here it also covers failures that come from
  // elsewhere.
  isGameOver = true;
  setActive(hud, false);
  setActive(ControlButtons, false);
  setDialog(kLevelFailedDialog, true);
  co_await blz::waitSeconds(1);

  // The listener stays paused until Next, Retry or Menu releases it, so each of them has to do so
  // before its click is heard.
  setListenerPaused(true);
  requestAd(adLocation::LevelFail, "Level_Failed");
  outcomeRoutineEnded_ = true;
}

blz::Routine gameManager::LoadingWait(std::string SceneName, float TimeToLoad) {
  setActive(NextWaveIndication, false);
  setActive(Loading, true);
  SetLoadingText();
  // The track is silenced by its own volume because it ignores the listener's, which the next line
  // sets to 0 for everything else.
  if (BgmSFX) BgmSFX->volume = 0;
  setListenerVolume(0);
  co_await blz::waitSeconds(2);

  requestAd(adLocation::Loading, "Loading");
  // The load time starts only after the ad has closed, so the player sees the plain loading title
  // for the full TimeToLoad.
  co_await blz::fullScreenAdClosed(engine());
  showSpriteAtNativeSize(LoadingTitile, plainLoadingTitle_);
  co_await blz::waitSeconds(TimeToLoad);

  // Until the front end exists the menu is this same scene.
  if (!engine().hasScene(SceneName)) {
    blz::Log::warning("there is no scene \"" + SceneName + "\" in the build list; reloading \"" +
                      engine().activeSceneName() + "\"");
    SceneName = engine().activeSceneName();
  }
  engine().loadScene(SceneName);
}

// Online, the loading panel says an ad is coming until the ad has come and gone.
void gameManager::SetLoadingText() {
  // Saved before the sprite is replaced, and also when offline, since LoadingWait puts this one
  // back in either case.
  if (LoadingTitile) plainLoadingTitle_ = LoadingTitile->sprite;
  if (internetReachable()) showSpriteAtNativeSize(LoadingTitile, LoadingAd);
}

// One way out per scene load: a second press while loading would move the progress keys twice.
bool gameManager::startNavigation() {
  // Nothing here clears the flag again; the scene load that follows brings its own manager.
  if (navigationStarted_) return false;
  navigationStarted_ = true;
  return true;
}

void gameManager::LoadingScreen(std::string SceneName, float TimeToLoad) {
  if (!startNavigation()) return;
  startRoutine(LoadingWait(std::move(SceneName), TimeToLoad));
}

void gameManager::Next() {
  if (!startNavigation()) return;
  play(BtnSFX);
  setListenerPaused(false);
  // The same scene is loaded again: MissionCompleted has already raised the stored number, and the
  // new load picks the level from it.
  startRoutine(LoadingWait(engine().activeSceneName(), kNavigationLoadSeconds));
  setTimeScale(1);
}

void gameManager::Retry() {
  if (!startNavigation()) return;
  setListenerPaused(false);
  // Comes before the load, which reads the stored number to choose the level, and before the
  // report below, which names the level being replayed.
  retryBookkeeping();
  play(BtnSFX);
  setTimeScale(1);
  startRoutine(LoadingWait(engine().activeSceneName(), kNavigationLoadSeconds));
  report(analyticsGameEvents::LevelRestarted, storedLevelValue());
}

// Retry replays the level just played: a completion's raise of the level number is taken
// back, while the level it unlocked stays unlocked.
void gameManager::retryBookkeeping() {
  // Checked first because the last level sets isLevelCompButRetry too, and the other branch would
  // step back to the level before it. After a failure neither branch runs and the number stays.
  if (IsLastLevel) {
    progress().retriedLastLevel();
  } else if (isLevelCompButRetry) {
    // Undoes the step made on completion: with 5 here and 6 stored, the index goes back to 4 and
    // the stored number to 5.
    if (LevelNumber < static_cast<int>(AllLevelsData.size()))
      LevelNumber = progress().retriedAfterCompletion(LevelNumber);
    setTimeScale(1);
  }
}

void gameManager::Menu() {
  if (!startNavigation()) return;
  setListenerPaused(false);
  play(BtnSFX);
  setTimeScale(1);
  startRoutine(LoadingWait("MainMenu", kNavigationLoadSeconds));
  if (BtnSFX && BtnSFX->isPlaying()) blz::Log::info("Sound is Playing");
}

void gameManager::Pause() {
  // An outcome or a pause already in force is left alone, so losing the focus on a result panel
  // does not open the pause panel over it.
  if (gameStatus != GameStatus::Start && gameStatus != GameStatus::GamePlaying) return;
  if (BgmSFX) BgmSFX->volume = 0;
  play(BtnSFX);
  setActive(ControlButtons, false);
  setActive(NextWaveIndication, false);
  gameStatus = GameStatus::Pause;
  setListenerPaused(true);
  setTimeScale(0);
  // Resume sets this back; while it is false onFrame does not run the clock.
  IsGameStart = false;
  setDialog(kPauseDialog, true);
  setActive(hud, false);
  requestAd(adLocation::Pause, "Pause");
}

void gameManager::Resume() {
  if (gameStatus != GameStatus::Pause) return;
  // Pause only turned the volume down and did not stop the track, so setting the volume is enough
  // and the music is not restarted.
  const std::optional<bool> music = PlayerSettings(engine()).stored(keys::kMusic);
  if (BgmSFX && music) BgmSFX->volume = *music ? 1.0f : 0.0f;
  SoundBehaviour();
  setActive(ControlButtons, true);
  // Play always resumes as GamePlaying, even when the pause began in Start.
  gameStatus = GameStatus::GamePlaying;
  play(BtnSFX);
  setTimeScale(1);
  setDialog(kPauseDialog, false);
  setActive(hud, true);
  IsGameStart = true;
  setListenerPaused(false);
  requestAd(adLocation::Resume);
}

void gameManager::buttonClick() {
  play(BtnSFX);
}

void gameManager::OpenUrl(std::string UrlToBeLoaded) {
  engine().service<blz::Device>().openLink(UrlToBeLoaded);
}

// --- Settings --------------------------------------------------------------------------------

void gameManager::Setting() {
  play(BtnSFX);
  setTimeScale(0);
  // The status is not changed here, so this flag is what holds the mission clock while the
  // settings are open.
  IsGameStart = false;
  setDialog(kSettingsDialog, true);
  setActive(hud, false);
}

void gameManager::Oka_Settings() {
  play(BtnSFX);
  setTimeScale(1);
  setDialog(kSettingsDialog, false);
  setActive(hud, true);
  setListenerPaused(false);
  IsGameStart = true;
}

void gameManager::MusicController() {
  if (!MusicToggle) return;
  const bool on = MusicToggle->isOn();
  // Pause may have paused the listener, so it is released to make the click and the music audible
  // from the panel.
  setListenerPaused(false);
  play(BtnSFX);
  PlayerSettings(engine()).musicChanged(BgmSFX.get(), on);
}

void gameManager::SoundController() {
  if (!SoundToggle) return;
  const bool on = SoundToggle->isOn();
  play(BtnSFX);
  PlayerSettings(engine()).soundChanged(on);
}

void gameManager::VibrationController() {
  if (!VibrationToggle) return;
  play(BtnSFX);
  PlayerSettings(engine()).vibrationChanged(VibrationToggle->isOn());
}

void gameManager::MusicBehaviour() {
  PlayerSettings(engine()).restoreMusic(BgmSFX.get(), MusicToggle.get());
}

void gameManager::SoundBehaviour() {
  PlayerSettings(engine()).restoreSound(SoundToggle.get());
}

void gameManager::VibrationBehaviour() {
  vibrateWhenOn();
}

// --- Rewarded video --------------------------------------------------------------------------

void gameManager::WatchVideo() {
  setListenerPaused(true);
  if (!RewardedVideoRequest::request(*this, CheckInternet, PermissionForAd)) {
    // Without the ad network no rewarded ad is ever ready.
    setActive(CheckInternet, true);
    RewardFailed();
  }
  // The adapter opens the permission panel only when a video is ready, else the check panel:
  // one question at a time, never the two drawn over each other.
  setTimeScale(0);
}

void gameManager::WatchVideo_yes() {
  RewardedVideoRequest::watch(internetReachable(), CheckInternet, PermissionForAd);
}

void gameManager::WatchVideo_No() {
  // Undoes what WatchVideo did: releases the sound, closes both panels and lets time run again.
  setListenerPaused(false);
  setActive(PermissionForAd, false);
  setActive(CheckInternet, false);
  setTimeScale(1);
}

// The game stays held while the reward panel is up; its OK gives play back.
void gameManager::RewardSuccessfull() {
  setActive(PermissionForAd, false);
  AdReward();
}

void gameManager::AdReward() {
  // The reward is handed out as an event, so the hearts are refilled by whoever listens and the
  // manager keeps no count of them.
  engine().events().raise(events::kRefillTruckHearts);
  setActive(youAreRewarded, true);
  setListenerPaused(true);
  // Nothing here shows the button again, so the offer is gone once a reward has been given.
  setActive(WatchVideoBtn, false);
}

void gameManager::ok_RewardedPannel() {
  setListenerPaused(false);
  setActive(youAreRewarded, false);
  setTimeScale(1);
}

// A video that could not be shown after yes leaves only the check panel.
void gameManager::RewardFailed() {
  setActive(PermissionForAd, false);
  setActive(CheckInternet, true);
  // Time stays stopped until Ok_CheckInternet closes the panel and starts it again.
  setTimeScale(0);
}

void gameManager::Ok_CheckInternet() {
  setListenerPaused(false);
  setActive(CheckInternet, false);
  setTimeScale(1);
}

// --- Truck reset -----------------------------------------------------------------------------

void gameManager::ResetButton() {
  if (!Player) return;
  // Rotation is frozen while the truck drops, so it cannot tip over on landing; wait releases it.
  if (auto* body = Player->component<blz::RigidBody>()) body->freezeRotation = true;
  const float heading = object().localAngles().y;
  // Only the heading is kept. Pitch and roll become 0, so an overturned truck stands upright, and
  // the lift lets it drop onto its wheels.
  Player->setRotation(blz::quatFromEuler({0, heading, 0}));
  Player->setPosition(object().position() + glm::vec3(0, kResetLift, 0));
  // A second reset within the second keeps the truck upright for a full second again.
  cancelCall("wait");
  callLater("wait", 1);
}

void gameManager::wait() {
  blz::Log::info("Invoke after 2 seconds");
  // The truck is checked again because a second has passed since the reset.
  if (!Player) return;
  if (auto* body = Player->component<blz::RigidBody>()) body->freezeRotation = false;
}

// --- Helpers ---------------------------------------------------------------------------------

void gameManager::setDialog(std::size_t slot, bool active) {
  // A scene with a shorter list simply lacks the later dialogs, and opening or closing one does
  // nothing.
  if (slot < Dialogs.size()) setActive(Dialogs[slot], active);
}

blz::VehicleController* gameManager::playerVehicle() const {
  return Player ? blz::VehicleController::of(*Player) : nullptr;
}

void gameManager::vibrateWhenOn() {
  PlayerSettings(engine()).vibrateIfOn();
}

void gameManager::setTimeScale(float scale) {
  engine().time().setScale(scale);
}

void gameManager::setListenerVolume(float volume) {
  // Without a listener the call does nothing, so the callers need no check; setListenerPaused
  // works the same way.
  if (auto* listener = engine().findService<blz::Listener>()) listener->setVolume(volume);
}

void gameManager::setListenerPaused(bool paused) {
  if (auto* listener = engine().findService<blz::Listener>()) listener->setPaused(paused);
}

void gameManager::play(const blz::Ref<blz::SoundSource>& source) {
  if (source) source->play();
}

bool gameManager::internetReachable() const {
  return engine().service<blz::Device>().internetReachable();
}

}  // namespace game
