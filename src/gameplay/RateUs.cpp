/*
 * Counts completed levels and opens the rating popup once the count passes two, unless the stored
 * flag says the player has already gone to the store.
 */
#include "gameplay/RateUs.h"

#include "common/PreferenceKeys.h"
#include "gameplay/gameManager.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {
namespace {}

void RateUs::onFirstFrame() {
  instance = blz::Ref<RateUs>(this);
}

void RateUs::CheckForRateUs() {
  instance = blz::Ref<RateUs>(this);
  if (engine().service<blz::PreferenceStore>().readInt(keys::kRateUsDone) != 0) return;
  RateUsCount.get() += 1;
  // Completions 1 and 2 return here; the third and later ones open the popup.
  if (RateUsCount.get() <= 2) return;
  if (RateUsPopup) RateUsPopup->setActive(true);
  if (gameManager::instance && gameManager::instance->WaterSound)
    gameManager::instance->WaterSound->setActive(false);
}

void RateUs::GoToStoreLink() {
  engine().service<blz::Device>().openLink(RateUsLink);
  engine().service<blz::PreferenceStore>().writeInt(keys::kRateUsDone, 1);
  if (RateUsPopup) RateUsPopup->setActive(false);
}

void RateUs::NotNow() {
  // From 0 it takes three more completions to ask again.
  RateUsCount = 0;
  engine().service<blz::PreferenceStore>().writeInt(keys::kRateUsDone, 0);
  if (RateUsPopup) RateUsPopup->setActive(false);
}

}  // namespace game
