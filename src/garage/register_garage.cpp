/*
 * Describes the garage's types to the global type registry, pairing text names with member
 * pointers so that data can fill fields and buttons can call methods by name. The compiler checks
 * the pointers but not the strings, so renaming a member breaks the build here, while changing a
 * string only shows up when data still uses the old one. A new public field or button method stays
 * out of reach by name until it is added to its chain.
 */
#include "garage/register_garage.h"
#include "garage/SelectedModelCharacteristics.h"
#include "garage/VehicleSelection.h"
#include "garage/playerStoreManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

// The short aliases exist only inside this function, to keep the member pointers readable.
void registerGarageTypes() {
  auto& registry = blz::TypeRegistry::global();
  using S = SelectedModelCharacteristics;
  // VehicleSelection's ModelSpecs is a list of this record, so the details of each truck are
  // filled in through these names.
  registry.record<S>("SelectedModelCharacteristics")
      .field("Name", &S::Name)
      .field("FireRate", &S::FireRate)
      .field("Damage", &S::Damage)
      .field("Capacity", &S::Capacity)
      .field("Price", &S::Price)
      .field("itemPos", &S::itemPos);

  using V = VehicleSelection;
  // Fields hold state and references, ops are the methods to be called by name. The frame hooks
  // onEnable and onFrame are virtual overrides and are not listed, nor are the private helpers.
  registry.component<V>("VehicleSelection")
      .field("ModelSpecs", &V::ModelSpecs)
      .field("Items", &V::Items)
      .field("arrayIndex", &V::arrayIndex)
      .field("RewardedCoins", &V::RewardedCoins)
      .field("totalCashText", &V::totalCashText)
      .field("PriceText", &V::PriceText)
      .field("NameText", &V::NameText)
      .field("buyButton", &V::buyButton)
      .field("selectButton", &V::selectButton)
      .field("Play", &V::Play)
      .field("NECMessage", &V::NECMessage)
      .field("ConfirmBuy", &V::ConfirmBuy)
      .field("CheckInternet", &V::CheckInternet)
      .field("PermissionForAd", &V::PermissionForAd)
      .field("youAreRewarded", &V::youAreRewarded)
      .field("nextButton", &V::nextButton)
      .field("previousButton", &V::previousButton)
      .field("hud", &V::hud)
      .field("specsSlider", &V::specsSlider)
      .field("StoreCamera", &V::StoreCamera)
      .field("cameraOffset", &V::cameraOffset)
      .op("Next", &V::Next)
      .op("Previous", &V::Previous)
      .op("Buy", &V::Buy)
      .op("Yes", &V::Yes)
      .op("No", &V::No)
      .op("OKButton", &V::OKButton)
      .op("Select", &V::Select)
      .op("WatchVideo", &V::WatchVideo)
      .op("WatchVideo_yes", &V::WatchVideo_yes)
      .op("WatchVideo_No", &V::WatchVideo_No)
      .op("RewardSuccessfull", &V::RewardSuccessfull)
      .op("RewardFailed", &V::RewardFailed)
      .op("AdReward", &V::AdReward)
      .op("Ok_CheckInternet", &V::Ok_CheckInternet)
      .op("BtnSoundControl", &V::BtnSoundControl);

  using P = playerStoreManager;
  // BtnController and YNButton take a string, the pressed button's name, while the other two ops
  // take nothing. A registered arrayIndex decides which item the store opens on, but a value given
  // to confirmation does not last, as onFirstFrame sets it to false.
  registry.component<P>("playerStoreManager")
      .field("itemSwipe", &P::itemSwipe)
      .field("ModelSwipe", &P::ModelSwipe)
      .field("arrayIndex", &P::arrayIndex)
      .field("FirstProperty", &P::FirstProperty)
      .field("SecondProperty", &P::SecondProperty)
      .field("ThirdProperty", &P::ThirdProperty)
      .field("FirstValues", &P::FirstValues)
      .field("SecondValues", &P::SecondValues)
      .field("ThirdValues", &P::ThirdValues)
      .field("ItemPrices", &P::ItemPrices)
      .field("ItemPricesImages", &P::ItemPricesImages)
      .field("ItemPrice", &P::ItemPrice)
      .field("buy_button", &P::buy_button)
      .field("select_button", &P::select_button)
      .field("selected_button", &P::selected_button)
      .field("next_button", &P::next_button)
      .field("prev_button", &P::prev_button)
      .field("NECMessage", &P::NECMessage)
      .field("ConfirmBuy", &P::ConfirmBuy)
      .field("confirmation", &P::confirmation)
      .field("totalCashText", &P::totalCashText)
      .field("BtnClickSound", &P::BtnClickSound)
      .field("VideoButton", &P::VideoButton)
      .op("BtnController", &P::BtnController)
      .op("YNButton", &P::YNButton)
      .op("OKButton", &P::OKButton)
      .op("BtnSoundControl", &P::BtnSoundControl);
}

}  // namespace game
