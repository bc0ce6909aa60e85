#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace blz {
class PreferenceStore;
class Slider;
class SoundSource;
class Text;
}  // namespace blz

namespace game {

// The item store: one item at a time (card, 3D model, three property sliders, its price), bought
// with the cash ("Cash", ownership under "BuyItem_<index>" as in the garage) and equipped
// ("EquipeItem", "CurrentItem"). Every store button calls BtnController with its own name.
class playerStoreManager : public blz::Behaviour {
 public:
  std::vector<blz::Ref<blz::SceneObject>> itemSwipe;
  std::vector<blz::Ref<blz::SceneObject>> ModelSwipe;
  int arrayIndex = 0;
  blz::Ref<blz::Slider> FirstProperty;
  blz::Ref<blz::Slider> SecondProperty;
  blz::Ref<blz::Slider> ThirdProperty;
  std::vector<float> FirstValues;
  std::vector<float> SecondValues;
  std::vector<float> ThirdValues;
  std::vector<blz::Ref<blz::Text>> ItemPrices;
  std::vector<blz::Ref<blz::SceneObject>> ItemPricesImages;
  int ItemPrice = 0;
  blz::Ref<blz::SceneObject> buy_button;
  blz::Ref<blz::SceneObject> select_button;
  blz::Ref<blz::SceneObject> selected_button;
  blz::Ref<blz::SceneObject> next_button;
  blz::Ref<blz::SceneObject> prev_button;
  blz::Ref<blz::SceneObject> NECMessage;
  blz::Ref<blz::SceneObject> ConfirmBuy;
  bool confirmation = false;
  blz::Ref<blz::Text> totalCashText;
  blz::Ref<blz::SoundSource> BtnClickSound;
  blz::Ref<blz::SceneObject> VideoButton;

  void onFirstFrame() override;

  void BtnController(std::string name);
  void YNButton(std::string btnName);
  void OKButton();
  void BtnSoundControl();

 private:
  int itemCount() const { return static_cast<int>(itemSwipe.size()); }
  bool owned(int index) const;
  bool equipped(int index) const;
  void showItem();
  void showOnlyItem(int index);
  void setSliders(int index);
  void showOwnedButtons(int index);
  void showPrice(int index, bool shown);
  void readPrice(int index);
  void refreshBrowseButtons();
};

}  // namespace game
