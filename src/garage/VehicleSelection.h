#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "garage/SelectedModelCharacteristics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace blz {
class PreferenceStore;
class Button;
class Camera;
class Image;
class Text;
}  // namespace blz

namespace game {

// The garage panel: browse the trucks one at a time with their name, price and rating bars,
// buy them with the cash ("Cash"; owned trucks under "BuyItem_<index>"), equip an owned one
// ("EquipedItem"), and earn cash with a rewarded video. The garage camera glides to the truck
// on show.
class VehicleSelection : public blz::Behaviour {
 public:
  static constexpr float kCameraDistance = 15;
  static constexpr float kCameraSpeed = 5;

  std::vector<SelectedModelCharacteristics> ModelSpecs;
  int Items = 0;
  int arrayIndex = 0;
  int RewardedCoins = 0;
  blz::Ref<blz::Text> totalCashText;
  blz::Ref<blz::Text> PriceText;
  blz::Ref<blz::Text> NameText;
  blz::Ref<blz::SceneObject> buyButton;
  blz::Ref<blz::SceneObject> selectButton;
  blz::Ref<blz::Button> Play;
  blz::Ref<blz::SceneObject> NECMessage;
  blz::Ref<blz::SceneObject> ConfirmBuy;
  blz::Ref<blz::SceneObject> CheckInternet;
  blz::Ref<blz::SceneObject> PermissionForAd;
  blz::Ref<blz::SceneObject> youAreRewarded;
  blz::Ref<blz::SceneObject> nextButton;
  blz::Ref<blz::SceneObject> previousButton;
  blz::Ref<blz::SceneObject> hud;
  std::vector<blz::Ref<blz::Image>> specsSlider;
  blz::Ref<blz::Camera> StoreCamera;
  glm::vec3 cameraOffset{0, 1, 0};

  void onEnable() override;
  void onFrame() override;

  void Next();
  void Previous();
  void Buy();
  void Yes();
  void No();
  void OKButton();
  void Select();
  void WatchVideo();
  void WatchVideo_yes();
  void WatchVideo_No();
  void RewardSuccessfull();
  void RewardFailed();
  void AdReward();
  void Ok_CheckInternet();
  void BtnSoundControl();

 private:
  // The trucks that can be browsed: Items, but never more than the scene describes.
  int truckCount() const;
  const SelectedModelCharacteristics* truckOnShow() const;
  bool owned(int index) const;
  void showTruck(bool hidePlayWhenNotOwned);
  void refreshBrowseButtons();
  void fillRatingBars(float factor);
  void glideCamera(float factor);
};

}  // namespace game
