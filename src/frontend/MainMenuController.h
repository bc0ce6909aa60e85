#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneObject.h"

namespace blz {
class Image;
class SoundSource;
struct Sprite;
class Toggle;
}  // namespace blz

namespace game {

// The controller of "MainMenu": the main menu screen and the level-selection screen, the
// settings (music, sound, vibration), privacy and exit panels, the loading panel that leads into
// a level, the store links and the clicks the other front-end screens play.
class MainMenuController : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<MainMenuController>> instance;
  // Set by the "LevelSelection" scene: the next menu opens on its level-selection screen.
  static inline blz::RunStatic<bool> openOnLevelSelection;

  blz::Ref<blz::SceneObject> ExitPanel;
  blz::Ref<blz::SceneObject> PrivacyPanel;
  blz::Ref<blz::SceneObject> SettingsPanel;
  blz::Ref<blz::Toggle> MusicToggle;
  blz::Ref<blz::Toggle> SoundToggle;
  blz::Ref<blz::Toggle> VibrationToggle;
  blz::Ref<blz::Image> LoadingTitile;
  blz::AssetRef<blz::Sprite> LoadingAd;
  std::vector<blz::Ref<blz::SceneObject>> MainMenu;
  std::vector<blz::Ref<blz::SceneObject>> LevelSelection;
  blz::Ref<blz::SoundSource> BgmSFX;
  blz::Ref<blz::SoundSource> btnSound;
  blz::Ref<blz::SoundSource> PlaybtnSound;
  blz::Ref<blz::SoundSource> LevelSelectionButtonSound;
  blz::Ref<blz::SceneObject> Loading;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  void buttonClick();
  void levelselectionClick();

  void OnExit();
  void ExitYes();
  void ExitNo();

  void MusicController();
  void SoundController();
  void VibrationController();
  void MusicBehaviour();
  void SoundBehaviour();
  void VibrationBehaviour();

  void OnPrivacyPanel();
  void mainToPrivacyNext();
  void PolicyAccept();
  void OpenPrivacyUrl();
  void PolicyDecline();
  void PrivacyToMainBack();

  void MainToSettings();
  void Settongs_ok();

  void OnMainMenu(bool IsActive);
  void OnLevelsSelection(bool IsActive);
  void MainToLevelsNext();
  void LevelsToMainBack();

  void levelsToGamePlay();
  void LoadingScreen(std::string SceneName, float TimeToLoad);
  blz::Routine LoadingWait(std::string SceneName, float TimeToLoad);
  void SetLoadingText();

  void RateUs();
  void MoreGames();

  bool exitPromptOpen() const { return isback; }
  bool mainMenuShowing() const { return isMainMenu; }

 private:
  void play(const blz::Ref<blz::SoundSource>& source);
  void refreshLevelButtons();
  void openLink(const char* settingName);
  bool online() const;
  void showLoadingTitle(const blz::AssetRef<blz::Sprite>& picture);
  void restoreLoadingTitle();

  // The loading title's own picture and size, put back once the ad has gone: a title drawn
  // as a plain box with its caption has no picture size to go back to.
  blz::AssetRef<blz::Sprite> plainLoadingTitle_;
  glm::vec2 plainLoadingTitleSize_{0};
  bool isback = false;
  bool Isprivacy = false;
  bool isMainMenu = false;
};

}  // namespace game
