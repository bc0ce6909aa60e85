#pragma once

#include <string>
#include <vector>

#include "gameplay/GameStatus.h"
#include "gameplay/LevelRule.h"
#include "gameplay/LevelsData.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneObject.h"

namespace blz {
class Button;
class Canvas;
class Image;
class SoundSource;
struct Sprite;
class Text;
class Toggle;
class VehicleController;
}  // namespace blz

namespace game {

// The controller of the "GamePlay" scene: the level being played, its table of settings, the
// truck, the mission clock and HUD counters, the level's outcome and the way out of it, the
// in-game settings, the rewarded video and the truck reset. Mission, hazard and ad components
// reach it through `instance`. The object it sits on is the truck's reset point.
class gameManager : public blz::Behaviour {
 public:
  static constexpr int kLevelCount = LevelRule::kLevelCount;

  GameStatus gameStatus = GameStatus::Start;
  blz::Ref<blz::Text> gamePlayTime;
  blz::Ref<blz::Text> WaveEnemyKilledTxt;
  blz::Ref<blz::Text> CoinsCountTxt;
  blz::Ref<blz::Text> TotalCoinsCountTxt;
  // The complete card's line with the clock's time left ("TIME LEFT 1:08").
  blz::Ref<blz::Text> TimeLeftTxt;
  blz::AssetRef<blz::Sprite> TimeOverSprite;
  blz::AssetRef<blz::Sprite> LoadingAd;
  blz::Ref<blz::Toggle> MusicToggle;
  blz::Ref<blz::Toggle> SoundToggle;
  blz::Ref<blz::Toggle> VibrationToggle;
  blz::Ref<blz::Button> CarTilt;
  blz::Ref<blz::Button> CarRL;
  blz::Ref<blz::Button> CarSteer;
  blz::AssetRef<blz::Sprite> N_CarTilt;
  blz::AssetRef<blz::Sprite> N_CarRL;
  blz::AssetRef<blz::Sprite> N_CarSteer;
  blz::AssetRef<blz::Sprite> H_CarTilt;
  blz::AssetRef<blz::Sprite> H_CarRL;
  blz::AssetRef<blz::Sprite> H_CarSteer;
  blz::Ref<blz::Image> GameOverTitile;
  blz::Ref<blz::Text> FailReasonText;  // on the failure card: why the level was lost
  blz::Ref<blz::Image> LoadingTitile;
  std::vector<blz::Ref<blz::Canvas>> ControlHuds;
  float gameTime = 0;
  float miliseconds = 0;
  float seconds = 0;
  float minutes = 0;
  int CoinsPicked = 0;
  int TotalCoinsPicked = 0;
  int LevelNumber = 0;
  int WaveRemaining = 0;
  int KillCounterForAmmoReward = 0;
  bool isGameOver = false;
  bool IsTimeStart = false;
  bool IsTimeOver = false;
  bool IsTimeLess = false;
  bool isLevelCompButRetry = false;
  bool IsGameStart = false;
  bool IsLastLevel = false;
  float letterPause = 0.1f;
  blz::Ref<blz::SoundSource> sound;
  std::string objective_text;
  blz::Ref<blz::Text> textComp;
  std::string message;
  std::vector<std::string> StoryTxt;
  blz::Ref<blz::SceneObject> hud;
  blz::Ref<blz::SceneObject> Player;
  blz::Ref<blz::SceneObject> Story;
  blz::Ref<blz::SceneObject> timeAlarm;
  blz::Ref<blz::SceneObject> LevelParent;
  blz::Ref<blz::SceneObject> LevelPositionsParent;
  blz::Ref<blz::SceneObject> NextWaveIndication;
  blz::Ref<blz::SceneObject> AmmoRewardIndication;
  blz::Ref<blz::SceneObject> Yellow_Truck;
  blz::Ref<blz::SceneObject> Green_Truck;
  blz::Ref<blz::SceneObject> TimeUi;
  blz::Ref<blz::SoundSource> BgmSFX;
  blz::Ref<blz::SoundSource> BtnSFX;
  blz::Ref<blz::SoundSource> LevelWinSFx;
  blz::Ref<blz::SoundSource> LevelFail;
  std::vector<blz::Ref<blz::SceneObject>> Dialogs;
  static inline blz::RunStatic<blz::Ref<gameManager>> instance;
  blz::Ref<blz::SceneObject> Loading;
  blz::Ref<blz::SceneObject> CannonGun;
  blz::Ref<blz::SceneObject> ArrowIndicator;
  blz::Ref<blz::SceneObject> WaterSound;
  std::vector<LevelsData> AllLevelsData;
  blz::Ref<blz::SceneObject> ControlButtons;
  blz::Ref<blz::SceneObject> ResetButtons;
  bool IsCompleted = false;
  std::string failedBecause;
  blz::Ref<blz::SceneObject> CheckInternet;
  blz::Ref<blz::SceneObject> PermissionForAd;
  blz::Ref<blz::SceneObject> youAreRewarded;
  blz::Ref<blz::SceneObject> WatchVideoBtn;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  // Level set-up and the objective panel.
  void OnSetPlayerPosition();
  void OK_Objective();
  void OnInitialStory();
  blz::Routine TypeText();
  void StartObjective();
  void onControlsHud(bool IsActive);
  void Steer();
  void Tilt();
  void ControlBtn();
  void CannonSetting();

  // Mission clock and HUD counters.
  void GameTimer();
  void OnCoinsCount(int Count);
  void OnEnemyKill();
  void OnWaveEnemyKill(int WaveTotalEnemies, int killedEnemies);
  void OnWaveCount();
  void SetWaveCount(int TotalWaves);
  void OnTotalCoinsCount();
  void showTimeLeft();

  // Level outcome and navigation.
  void OnLevelComplete();
  void OnLevelFail();
  // Says on the failure card why the level is being lost, just before OnLevelFail(); the
  // clock running out says so itself.
  void FailBecause(std::string why);
  blz::Routine MissionCompleted();
  blz::Routine MissionFailed();
  blz::Routine LoadingWait(std::string SceneName, float TimeToLoad);
  void SetLoadingText();
  void LoadingScreen(std::string SceneName, float TimeToLoad);
  void Next();
  void Retry();
  void Resume();
  void Menu();
  void Pause();
  void buttonClick();
  void OpenUrl(std::string UrlToBeLoaded);

  // Settings, applied from the preference store.
  void Setting();
  void Oka_Settings();
  void MusicController();
  void SoundController();
  void VibrationController();
  void MusicBehaviour();
  void SoundBehaviour();
  void VibrationBehaviour();

  // Rewarded video: refills the truck's hearts once per level.
  void WatchVideo();
  void WatchVideo_yes();
  void WatchVideo_No();
  void RewardSuccessfull();
  void RewardFailed();
  void AdReward();
  void Ok_CheckInternet();
  void ok_RewardedPannel();

  // Truck reset to the controller's own pose.
  void ResetButton();
  void wait();

  // The level's entry of AllLevelsData, or null when the table has none for LevelNumber.
  const LevelsData* levelEntry() const;
  // Whether the level's outcome routine (completion or failure) has run its last step: its ad
  // placement is requested and reported by then.
  bool outcomeRoutineEnded() const { return outcomeRoutineEnded_; }

 private:
  std::string failReason() const;
  void fillLevelRoots();
  void pointAtPlayersTruck();
  void answerPauseKeys();
  bool pausePanelOnTop() const;
  void setDialog(std::size_t slot, bool active);
  void showControlMode(int mode);
  void retryBookkeeping();
  bool startNavigation();
  blz::VehicleController* playerVehicle() const;
  void vibrateWhenOn();
  void setTimeScale(float scale);
  void setListenerVolume(float volume);
  void setListenerPaused(bool paused);
  void play(const blz::Ref<blz::SoundSource>& source);
  bool internetReachable() const;

  bool navigationStarted_ = false;
  blz::AssetRef<blz::Sprite> plainLoadingTitle_;  // the loading title's own picture
  bool outcomeRoutineEnded_ = false;
};

}  // namespace game
