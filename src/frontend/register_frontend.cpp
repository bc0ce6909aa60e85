/*
 * Describes the front-end components to the global type registry, giving each a type name, its
 * bindable fields and its callable operations. Each entry pairs a string with a member pointer.
 * The platform headers for sounds, buttons, images, texts and toggles supply full types that
 * component headers such as Splash.h and levelManager.h only forward-declare.
 */
#include "frontend/register_frontend.h"
#include "frontend/ControlsPage.h"
#include "frontend/DialogQueue.h"
#include "frontend/DontDestroy.h"
#include "frontend/Experience.h"
#include "frontend/LevelSelectionEntry.h"
#include "frontend/LevelSelector.h"
#include "frontend/MainMenuController.h"
#include "frontend/NoticeBanner.h"
#include "frontend/PanelSwitch.h"
#include "frontend/Splash.h"
#include "frontend/levelManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

// The compiler checks the member pointers but not the strings beside them. Renaming a member
// therefore leaves its registered name as it was, and changing a string changes the name under
// which data must refer to it. Odd spellings such as "LoadingTitile" and "Settongs_ok" are part of
// those names.
void registerFrontendTypes() {
  auto& registry = blz::TypeRegistry::global();
  // The text being typed and sceneTimeOverride are not registered: the first is private working
  // state, the second is shared by the whole run rather than set per component.
  registry.component<Splash>("Splash")
      .field("letterPause", &Splash::letterPause)
      .field("sound", &Splash::sound)
      .field("textComp", &Splash::textComp)
      .field("SceneTime", &Splash::SceneTime);
  registry.component<NoticeBanner>("NoticeBanner")
      .field("panel", &NoticeBanner::panel)
      .field("label", &NoticeBanner::label);
  registry.component<Experience>("Experience")
      .field("panel", &Experience::panel)
      .op("experience", &Experience::experience)
      .op("I_Agree", &Experience::I_Agree)
      .op("Not_Agree", &Experience::Not_Agree)
      .op("LearnHow", &Experience::LearnHow);
  // Registered by type name alone, with no fields or operations to bind.
  registry.component<DontDestroy>("DontDestroy");
  registry.component<ControlsPage>("ControlsPage")
      .field("cells", &ControlsPage::cells)
      .field("message", &ControlsPage::message)
      .field("doneButton", &ControlsPage::doneButton)
      .op("Listen", &ControlsPage::Listen)
      .op("RestoreDefaults", &ControlsPage::RestoreDefaults)
      .op("Done", &ControlsPage::Done);
  registry.component<DialogQueue>("DialogQueue").field("dialogs", &DialogQueue::dialogs);

  using M = MainMenuController;
  // All the public object, toggle, picture and sound references are fields here. LoadingScreen and
  // LoadingWait are left out of the operations, since they take a scene name and a time;
  // levelsToGamePlay is the registered way towards a level. BgmSFX may be bound here and still be
  // replaced at run time, because ContineousSound assigns its own source to it after a return from
  // the game.
  registry.component<M>("MainMenuController")
      .field("ExitPanel", &M::ExitPanel)
      .field("PrivacyPanel", &M::PrivacyPanel)
      .field("SettingsPanel", &M::SettingsPanel)
      .field("MusicToggle", &M::MusicToggle)
      .field("SoundToggle", &M::SoundToggle)
      .field("VibrationToggle", &M::VibrationToggle)
      .field("LoadingTitile", &M::LoadingTitile)
      .field("LoadingAd", &M::LoadingAd)
      .field("MainMenu", &M::MainMenu)
      .field("LevelSelection", &M::LevelSelection)
      .field("BgmSFX", &M::BgmSFX)
      .field("btnSound", &M::btnSound)
      .field("PlaybtnSound", &M::PlaybtnSound)
      .field("LevelSelectionButtonSound", &M::LevelSelectionButtonSound)
      .field("Loading", &M::Loading)
      .op("buttonClick", &M::buttonClick)
      .op("levelselectionClick", &M::levelselectionClick)
      .op("OnExit", &M::OnExit)
      .op("ExitYes", &M::ExitYes)
      .op("ExitNo", &M::ExitNo)
      .op("MusicController", &M::MusicController)
      .op("SoundController", &M::SoundController)
      .op("VibrationController", &M::VibrationController)
      .op("MusicBehaviour", &M::MusicBehaviour)
      .op("SoundBehaviour", &M::SoundBehaviour)
      .op("VibrationBehaviour", &M::VibrationBehaviour)
      .op("OnPrivacyPanel", &M::OnPrivacyPanel)
      .op("mainToPrivacyNext", &M::mainToPrivacyNext)
      .op("PolicyAccept", &M::PolicyAccept)
      .op("OpenPrivacyUrl", &M::OpenPrivacyUrl)
      .op("PolicyDecline", &M::PolicyDecline)
      .op("PrivacyToMainBack", &M::PrivacyToMainBack)
      .op("MainToSettings", &M::MainToSettings)
      .op("Settongs_ok", &M::Settongs_ok)
      .op("OnMainMenu", &M::OnMainMenu)
      .op("OnLevelsSelection", &M::OnLevelsSelection)
      .op("MainToLevelsNext", &M::MainToLevelsNext)
      .op("LevelsToMainBack", &M::LevelsToMainBack)
      .op("levelsToGamePlay", &M::levelsToGamePlay)
      .op("SetLoadingText", &M::SetLoadingText)
      .op("RateUs", &M::RateUs)
      .op("MoreGames", &M::MoreGames);

  // levelSetting and lockedLevelTapped take an int, so a binding to either has to supply the level
  // number, counted from 1. The order of the levelButton list matters as well: entry 0 is level 1,
  // and the same index selects the unlock state. The two routine handles stay private and
  // unregistered.
  registry.component<levelManager>("levelManager")
      .field("levelButton", &levelManager::levelButton)
      .field("NextBtn", &levelManager::NextBtn)
      .field("Interactable", &levelManager::Interactable)
      .field("LockedNotice", &levelManager::LockedNotice)
      .op("OnLevelSelection", &levelManager::OnLevelSelection)
      .op("LevelsUnlocking", &levelManager::LevelsUnlocking)
      .op("levelSetting", &levelManager::levelSetting)
      .op("lockedLevelTapped", &levelManager::lockedLevelTapped);
  registry.component<LevelSelector>("LevelSelector").field("Levels", &LevelSelector::Levels);
  registry.component<LevelSelectionEntry>("LevelSelectionEntry");
  // Then is itself a binding, registered as a field, so one click on Switch can lead on to another
  // component's operation.
  registry.component<PanelSwitch>("PanelSwitch")
      .field("Hide", &PanelSwitch::Hide)
      .field("Show", &PanelSwitch::Show)
      .field("Then", &PanelSwitch::Then)
      .op("Switch", &PanelSwitch::Switch);
}

}  // namespace game
