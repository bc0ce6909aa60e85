/*
 * Runs the main menu: switches its groups of objects on and off, applies the stored settings and
 * leads through a loading routine into another scene. Three flags decide whether the exit prompt
 * may open: isback is set while it is already up, Isprivacy when a button opens the privacy or
 * settings panel, and isMainMenu is cleared on level selection. Answers and settings go to the
 * preference store, from which the next start restores them.
 */
#include "frontend/MainMenuController.h"

#include "common/PreferenceKeys.h"
#include "frontend/SceneLinks.h"
#include "frontend/levelManager.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayerSettings.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/audio/Listener.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Toggle.h"
#include "reporting/AnalyticsReporter.h"

namespace game {

void MainMenuController::onCreate() {
  engine().time().setScale(1);
  // The first controller keeps the instance; a later one destroys its whole object and never takes
  // the reference.
  if (instance.get() && instance.get() != this) {
    engine().destroy(object());
    return;
  }
  instance = blz::Ref<MainMenuController>(this);
}

void MainMenuController::onFirstFrame() {
  // A duplicate awaiting destruction must not touch the panels or settings.
  if (instance.get() != this) return;
  if (BgmSFX) BgmSFX->ownVolumeOnly = true;
  OnMainMenu(true);
  auto& store = blz::PreferenceStore::of(engine());
  // The defaults have to be written before the three Behaviour calls below, which restore the
  // settings.
  if (store.readInt(keys::kFirstTime) == 0) {
    store.writeInt(keys::kMusic, 1);
    store.writeInt(keys::kSound, 1);
    store.writeInt(keys::kVibration, 1);
    store.writeInt(keys::kFirstTime, 1);
  }
  isMainMenu = true;
  MusicBehaviour();
  SoundBehaviour();
  VibrationBehaviour();
  OnPrivacyPanel();
  if (auto* device = engine().findService<blz::Device>()) device->keepScreenOn(true);
  if (openOnLevelSelection) {
    // Cleared as it is used, so the request opens level selection once. The steps that follow
    // match MainToLevelsNext without its sound and report.
    openOnLevelSelection = false;
    OnMainMenu(false);
    refreshLevelButtons();
    OnLevelsSelection(true);
    isMainMenu = false;
  }
}

// The back key opens the exit prompt, but only over the bare main menu screen.
void MainMenuController::onFrame() {
  auto* input = engine().findService<blz::Input>();
  if (!input) return;
  if (input->backPressed() && !isback && !Isprivacy && isMainMenu) {
    setActive(ExitPanel, true);
    isback = true;
  }
}

void MainMenuController::buttonClick() {
  play(btnSound);
}

void MainMenuController::levelselectionClick() {
  play(LevelSelectionButtonSound);
}

void MainMenuController::OnExit() {
  if (!isback && !Isprivacy && isMainMenu) {
    setActive(ExitPanel, true);
    isback = true;
  }
}

void MainMenuController::ExitYes() {
  // The device service closes the program where there is one; otherwise the engine is asked to.
  if (auto* device = engine().findService<blz::Device>())
    device->quit();
  else
    engine().requestQuit();
  AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::QuitedGame);
}

void MainMenuController::ExitNo() {
  setActive(ExitPanel, false);
  isback = false;
}

// The three Controller methods pass a toggle's new state to the settings, while the three
// Behaviour methods go the other way and restore the toggle. PlayerSettings is built afresh for
// each call, so nothing is held between them.
void MainMenuController::MusicController() {
  PlayerSettings(engine()).musicChanged(BgmSFX.get(), MusicToggle->isOn());
}

void MainMenuController::SoundController() {
  PlayerSettings(engine()).soundChanged(SoundToggle->isOn());
}

void MainMenuController::VibrationController() {
  PlayerSettings(engine()).vibrationChanged(VibrationToggle->isOn());
}

void MainMenuController::MusicBehaviour() {
  PlayerSettings(engine()).restoreMusic(BgmSFX.get(), MusicToggle.get());
}

void MainMenuController::SoundBehaviour() {
  PlayerSettings(engine()).restoreSound(SoundToggle.get());
}

void MainMenuController::VibrationBehaviour() {
  PlayerSettings(engine()).restoreVibration(VibrationToggle.get());
}

void MainMenuController::OnPrivacyPanel() {
  const int privacy = blz::PreferenceStore::of(engine()).readInt(keys::kPrivacy);
  // Values other than 0 and 1 leave the panel as it was.
  if (privacy == 0)
    setActive(PrivacyPanel, true);
  else if (privacy == 1)
    setActive(PrivacyPanel, false);
}

void MainMenuController::mainToPrivacyNext() {
  buttonClick();
  setActive(PrivacyPanel, true);
  Isprivacy = true;
}

void MainMenuController::PolicyAccept() {
  blz::PreferenceStore::of(engine()).writeInt(keys::kPrivacy, 1);
  AnalyticsReporter::PrivacyAnswered(true);
  setActive(PrivacyPanel, false);
  Isprivacy = false;
  buttonClick();
}

void MainMenuController::OpenPrivacyUrl() {
  buttonClick();
  openLink("privacyPolicy");
  // Opening the policy page counts as accepting it: the same 1 is stored and the same answer
  // reported as in PolicyAccept.
  blz::PreferenceStore::of(engine()).writeInt(keys::kPrivacy, 1);
  AnalyticsReporter::PrivacyAnswered(true);
  setActive(PrivacyPanel, false);
  Isprivacy = false;
}

// Declined, the policy counts as not accepted (asked again at the next start) and no game event
// is recorded from now on.
void MainMenuController::PolicyDecline() {
  blz::PreferenceStore::of(engine()).writeInt(keys::kPrivacy, 0);
  AnalyticsReporter::PrivacyAnswered(false);
  PrivacyToMainBack();
  buttonClick();
}

void MainMenuController::PrivacyToMainBack() {
  buttonClick();
  OnMainMenu(true);
  setActive(PrivacyPanel, false);
  Isprivacy = false;
}

void MainMenuController::MainToSettings() {
  buttonClick();
  setActive(SettingsPanel, true);
  // The flag serves the settings panel too, so that the back key cannot bring up the exit prompt
  // over it.
  Isprivacy = true;
}

void MainMenuController::Settongs_ok() {
  OnMainMenu(true);
  setActive(SettingsPanel, false);
  buttonClick();
  Isprivacy = false;
}

void MainMenuController::OnMainMenu(bool IsActive) {
  for (auto& o : MainMenu) setActive(o, IsActive);
}

void MainMenuController::OnLevelsSelection(bool IsActive) {
  for (auto& o : LevelSelection) setActive(o, IsActive);
}

void MainMenuController::MainToLevelsNext() {
  play(PlaybtnSound);
  OnMainMenu(false);
  // The buttons are brought up to date before their screen is shown.
  refreshLevelButtons();
  OnLevelsSelection(true);
  isMainMenu = false;
  AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked);
}

void MainMenuController::LevelsToMainBack() {
  OnMainMenu(true);
  isMainMenu = true;
  OnLevelsSelection(false);
}

void MainMenuController::levelsToGamePlay() {
  play(PlaybtnSound);
  // Returns at once, so the event below is reported while the loading panel is up. The scene
  // follows after 2 s, any wait for the ad, and these 5 s.
  LoadingScreen("GamePlay", 5);
  AnalyticsReporter::EventReport(
      analyticsScenes::LevelsSelection, analyticsGameEvents::LevelsSelected,
      "Selected Level = " +
          std::to_string(LevelProgress(blz::PreferenceStore::of(engine())).storedNumber()));
}

void MainMenuController::LoadingScreen(std::string SceneName, float TimeToLoad) {
  startRoutine(LoadingWait(std::move(SceneName), TimeToLoad));
}

// The name is taken by value so that the routine owns it: it is needed after several waits, when a
// reference to the caller's string could be dangling.
blz::Routine MainMenuController::LoadingWait(std::string SceneName, float TimeToLoad) {
  setActive(Loading, true);
  SetLoadingText();
  co_await blz::waitSeconds(2);
  if (AdsManager::instance.get()) {
    AdsManager& ads = *AdsManager::instance.get();
    // The ad routine is started on the ads manager and not awaited here; the wait for the ad is
    // the separate one below.
    ads.startRoutine(ads.WaitLoadingAds());
    AnalyticsReporter::EventReportAds(analyticsScenes::GamePlay, analyticsAdsEvents::Interstitial,
                                      "Loading");
  }
  co_await blz::fullScreenAdClosed(engine());
  // Restored only once the ad wait is over, so that the remaining seconds show the plain title.
  restoreLoadingTitle();
  co_await blz::waitSeconds(TimeToLoad);
  engine().loadScene(SceneName);
}

// Online, the loading panel says an ad is coming until the ad has come and gone.
void MainMenuController::SetLoadingText() {
  if (!LoadingTitile) return;
  plainLoadingTitle_ = LoadingTitile->sprite;
  // The size is saved along with the picture because showLoadingTitle resizes the image to fit the
  // ad notice.
  if (auto* rect = LoadingTitile->object().component<blz::RectLayout>())
    plainLoadingTitleSize_ = rect->size;
  if (online()) showLoadingTitle(LoadingAd);
}

void MainMenuController::restoreLoadingTitle() {
  if (!LoadingTitile) return;
  LoadingTitile->sprite = plainLoadingTitle_;
  if (auto* rect = LoadingTitile->object().component<blz::RectLayout>())
    rect->size = plainLoadingTitleSize_;
}

void MainMenuController::showLoadingTitle(const blz::AssetRef<blz::Sprite>& picture) {
  if (!LoadingTitile) return;
  LoadingTitile->sprite = picture;
  LoadingTitile->setNativeSize();
}

void MainMenuController::RateUs() {
  buttonClick();
  openLink("gamePage");
}

void MainMenuController::MoreGames() {
  buttonClick();
  openLink("developerPage");
}

void MainMenuController::play(const blz::Ref<blz::SoundSource>& source) {
  // A sound left unassigned is skipped, so the buttons work without one.
  if (source) source->play();
}

void MainMenuController::refreshLevelButtons() {
  // Looks for levelManager on this same object; without it the buttons stay as they are.
  if (auto* levels = object().component<levelManager>()) levels->OnLevelSelection();
}

void MainMenuController::openLink(const char* settingName) {
  SceneLinks::open(engine(), settingName);
}

bool MainMenuController::online() const {
  auto* device = engine().findService<blz::Device>();
  // Having no device service counts as offline, which keeps the plain loading title.
  return device && device->internetReachable();
}

}  // namespace game
