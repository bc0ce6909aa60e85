#pragma once

#include <string>
#include <string_view>

// Every preference key the game stores, in one place, so that a misspelt key fails to compile
// instead of reading a value that is never written. The texts are the stored names and must not
// change: players' saved progress is kept under them.
namespace game::keys {

// Progress and money.
inline constexpr std::string_view kCash = "Cash";
inline constexpr std::string_view kLevelNumber = "Level_Number";  // the chosen level, from 1
inline constexpr std::string_view kSceneNumber = "SceneNumber";   // the level set of the unlocks

// First runs and the notices shown once.
inline constexpr std::string_view kFirstTime = "FirstTime";  // the main menu's first visit
inline constexpr std::string_view kFirstPlay = "FirstPlay";  // the first level played
inline constexpr std::string_view kPrivacy = "Privacy";
inline constexpr std::string_view kConsent = "Consent";
inline constexpr std::string_view kDemo = "Demo";  // the first-run demo was completed
// Ads: 1 = personalised ads accepted (asked for whether it exists); 1 = initialise ads once
// more at start.
inline constexpr std::string_view kConsentSet = "ConsentSet";
inline constexpr std::string_view kConsentPanel = "ConsentPanel";
inline constexpr std::string_view kRateUsDone = "RateUsDone";
inline constexpr std::string_view kCarTutorial = "CarTutorial";
inline constexpr std::string_view kRobotTutorial = "RoboTutorial";

// The settings panels' toggles (1 on, 0 off) and the sound manager's levels.
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kVibration = "Vibration";
inline constexpr std::string_view kMusicLevel = "G_Music";
inline constexpr std::string_view kSoundLevel = "G_Sound";

// The driving view last chosen with C or the VIEW button (its place in the level's list of
// views, from 0), kept from level to level.
inline constexpr std::string_view kDrivingView = "DrivingView";

// The garage's equipped truck and the item store's equipped and current item.
inline constexpr std::string_view kEquippedTruck = "EquipedItem";
inline constexpr std::string_view kEquippedItem = "EquipeItem";
inline constexpr std::string_view kCurrentItem = "CurrentItem";

// Whether the level with this index (from 0) of the level set is unlocked: 1 when it is.
inline std::string unlockKey(int sceneNumber, int levelIndex) {
  return "levels_" + std::to_string(sceneNumber) + "_" + std::to_string(levelIndex);
}

// Whether the truck or item with this index is owned: 1 when it is. The garage and the item
// store share the one key space.
inline std::string ownedKey(int index) {
  return "BuyItem_" + std::to_string(index);
}

}  // namespace game::keys
