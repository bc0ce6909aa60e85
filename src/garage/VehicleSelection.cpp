/*
 * Runs the garage screen, where trucks are browsed, bought with coins and equipped, and where a
 * rewarded video earns more coins. arrayIndex is the shared state: Next() and Previous() move it,
 * and the labels, ownership tests, purchase, rating bars and camera read it. Buying takes two
 * steps: Buy() opens a panel chosen by the balance, and Yes() makes the charge. onFrame() keeps
 * easing the bars and the camera towards the current truck, so browsing only has to change the
 * index and refresh the labels and buttons.
 */
#include "garage/VehicleSelection.h"

#include <algorithm>
#include <array>

#include "common/PreferenceKeys.h"
#include "frontend/MainMenuController.h"
#include "gameplay/Ownership.h"
#include "gameplay/Wallet.h"
#include "monetisation/RewardedVideoRequest.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using blz::setActive;

void setText(const blz::Ref<blz::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

void setInteractable(const blz::Ref<blz::SceneObject>& object, bool interactable) {
  if (!object) return;
  if (auto* button = object->component<blz::Button>()) button->interactable = interactable;
}

}  // namespace

void VehicleSelection::onEnable() {
  if (const auto* truck = truckOnShow()) setText(NameText, truck->Name);
  setText(totalCashText, Wallet(engine()).shownAtOpen());
  engine().time().setScale(1);
  // Must run before the owned() test below, so that a truck granted here already counts when the
  // buttons are chosen.
  Ownership(engine()).grantFirst();
  if (Play) Play->object().setActive(false);
  if (owned(arrayIndex)) {
    setActive(buyButton, false);
    setActive(selectButton, true);
  }
  refreshBrowseButtons();
}

void VehicleSelection::onFrame() {
  const float dt = time().delta();
  // Both factors are capped at 1, so a long frame lands on the target instead of overshooting it:
  // a frame of 1.5 s gives the bars a factor of 1.
  fillRatingBars(std::min(dt, 1.0f));
  glideCamera(std::min(kCameraSpeed * dt, 1.0f));
}

void VehicleSelection::Next() {
  BtnSoundControl();
  if (arrayIndex < truckCount() - 1) {
    ++arrayIndex;
    showTruck(false);
  }
  refreshBrowseButtons();
}

void VehicleSelection::Previous() {
  BtnSoundControl();
  if (arrayIndex > 0) {
    --arrayIndex;
    showTruck(true);
  }
  refreshBrowseButtons();
}

void VehicleSelection::Buy() {
  BtnSoundControl();
  if (const auto* truck = truckOnShow()) {
    if (Wallet(engine()).covers(truck->Price))
      setActive(ConfirmBuy, true);
    else
      setActive(NECMessage, true);
  }
  setActive(hud, false);
}

void VehicleSelection::Yes() {
  BtnSoundControl();
  const auto* truck = truckOnShow();
  // A repeated confirmation finds the truck owned and charges nothing.
  if (truck && Ownership(engine()).buy(arrayIndex, truck->Price)) {
    setText(PriceText, std::to_string(truck->Price));
    setText(totalCashText, Wallet(engine()).shownAfterChange());
    setActive(buyButton, false);
    setActive(selectButton, true);
  }
  setActive(ConfirmBuy, false);
  setActive(hud, true);
}

void VehicleSelection::No() {
  BtnSoundControl();
  setActive(hud, true);
  setActive(ConfirmBuy, false);
}

void VehicleSelection::OKButton() {
  BtnSoundControl();
  setActive(NECMessage, false);
  setActive(hud, true);
}

// Stores the index on show as the equipped truck; for a truck not yet owned the stored choice
// stays as it was.
void VehicleSelection::Select() {
  BtnSoundControl();
  if (owned(arrayIndex))
    blz::PreferenceStore::of(engine()).writeInt(keys::kEquippedTruck, arrayIndex);
}

// The rewarded video itself is the ad network's: the garage asks the adapter for a video as the
// gameplay scene does; it opens the permission panel when one is ready, else the check panel.
void VehicleSelection::WatchVideo() {
  if (!RewardedVideoRequest::request(*this, CheckInternet, PermissionForAd)) RewardFailed();
}

void VehicleSelection::WatchVideo_yes() {
  // A run without a device service counts as online.
  auto* device = engine().findService<blz::Device>();
  RewardedVideoRequest::watch(!device || device->internetReachable(), CheckInternet,
                              PermissionForAd);
}

void VehicleSelection::WatchVideo_No() {
  setActive(PermissionForAd, false);
  setActive(CheckInternet, false);
}

void VehicleSelection::RewardSuccessfull() {
  setActive(PermissionForAd, false);
  AdReward();
}

void VehicleSelection::RewardFailed() {
  setActive(PermissionForAd, false);
  setActive(CheckInternet, true);
}

// Each call earns RewardedCoins, so it must run once per finished video. The total is read after
// earn(), so it includes the new coins.
void VehicleSelection::AdReward() {
  Wallet wallet(engine());
  wallet.earn(RewardedCoins);
  setText(totalCashText, wallet.shownAfterChange());
  setActive(youAreRewarded, true);
}

void VehicleSelection::Ok_CheckInternet() {
  setActive(CheckInternet, false);
}

void VehicleSelection::BtnSoundControl() {
  if (MainMenuController::instance.get()) MainMenuController::instance->buttonClick();
}

// The smaller of the two counts wins, so an index below it has an entry in ModelSpecs: Items 6
// with 4 specs gives 4.
int VehicleSelection::truckCount() const {
  return std::min(Items, static_cast<int>(ModelSpecs.size()));
}

const SelectedModelCharacteristics* VehicleSelection::truckOnShow() const {
  if (arrayIndex < 0 || arrayIndex >= truckCount()) return nullptr;
  return &ModelSpecs[static_cast<std::size_t>(arrayIndex)];
}

bool VehicleSelection::owned(int index) const {
  return Ownership(engine()).owned(index);
}

// Expects arrayIndex to have been moved already. Only Previous() passes true, so stepping back
// onto a truck that is not owned hides Play, while stepping forward leaves Play as it is.
void VehicleSelection::showTruck(bool hidePlayWhenNotOwned) {
  const auto* truck = truckOnShow();
  if (!truck) return;
  setText(PriceText, std::to_string(truck->Price));
  setText(NameText, truck->Name);
  const bool isOwned = owned(arrayIndex);
  setActive(buyButton, !isOwned);
  setActive(selectButton, isOwned);
  if (!isOwned && hidePlayWhenNotOwned && Play) Play->object().setActive(false);
}

void VehicleSelection::refreshBrowseButtons() {
  // With four trucks, index 0 disables the previous button and index 3 disables the next one,
  // since 3 + 1 equals the count.
  setInteractable(nextButton, arrayIndex + 1 != truckCount());
  setInteractable(previousButton, arrayIndex != 0);
}

void VehicleSelection::fillRatingBars(float factor) {
  const auto* truck = truckOnShow();
  if (!truck) return;
  const std::array<float, 3> ratings{truck->FireRate, truck->Damage, truck->Capacity};
  for (std::size_t i = 0; i < ratings.size() && i < specsSlider.size(); ++i) {
    if (!specsSlider[i]) continue;
    float& fill = specsSlider[i]->fillAmount;
    // Ratings run to 100 and fills to 1. A rating of 80 with the bar at 0.3 and a factor of 0.1
    // gives 0.3 + (0.8 - 0.3) * 0.1 = 0.35.
    fill += (ratings[i] / 100.0f - fill) * factor;
  }
}

void VehicleSelection::glideCamera(float factor) {
  const auto* truck = truckOnShow();
  if (!truck || !StoreCamera) return;
  blz::SceneObject& camera = StoreCamera->object();
  // Steps back from the truck along the camera's own forward direction, then adds the offset. The
  // rotation is not changed here, so the camera slides without turning.
  const glm::vec3 target = truck->itemPos - camera.forward() * kCameraDistance + cameraOffset;
  const glm::vec3 position = camera.position();
  camera.setPosition(position + (target - position) * factor);
}

}  // namespace game
