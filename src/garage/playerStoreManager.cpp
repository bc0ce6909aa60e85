/*
 * Drives the item store around one shared index, arrayIndex: browsing moves it, and showItem
 * redraws the models, sliders, price and buttons from it. Buying takes two steps. BtnController
 * compares the cash with ItemPrice and opens either the confirmation or the not-enough-cash panel,
 * then YNButton makes the purchase through Ownership. Browsing to an item not yet owned reads its
 * price label into ItemPrice, so the label on screen is also the amount charged.
 */
#include "garage/playerStoreManager.h"

#include <charconv>
#include <limits>

#include "common/PreferenceKeys.h"
#include "gameplay/Ownership.h"
#include "gameplay/Wallet.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using blz::setActive;

// Gives null for an index outside the list, so the per-item lists may be shorter than itemSwipe:
// with two values, index 2 yields null and the caller skips that part. The pointer points into the
// list, so it must not outlive a resize.
template <class T>
const T* at(const std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

// An index without a value leaves the slider where it was.
void setSlider(const blz::Ref<blz::Slider>& slider, const std::vector<float>& values, int index) {
  if (const float* value = at(values, index); value && slider) slider->setValue(*value);
}

}  // namespace

void playerStoreManager::onFirstFrame() {
  setActive(VideoButton, false);
  confirmation = false;
  engine().time().setScale(1);
  if (totalCashText) totalCashText->setText(Wallet(engine()).shownAtOpen());
  // Comes before the owned() check below, so the buttons take account of what is granted here.
  Ownership(engine()).grantFirst();
  showOnlyItem(arrayIndex);
  setSliders(arrayIndex);
  if (owned(arrayIndex)) showOwnedButtons(arrayIndex);
  refreshBrowseButtons();
}

void playerStoreManager::BtnController(std::string name) {
  if (name == "Next") {
    BtnSoundControl();
    // With four items the index stops at 3, and a further press redraws no item.
    if (arrayIndex < itemCount() - 1) {
      ++arrayIndex;
      showItem();
    }
  }
  if (name == "Previous") {
    BtnSoundControl();
    if (arrayIndex > 0) {
      --arrayIndex;
      showItem();
    }
  }
  if (name == "Buy") {
    BtnSoundControl();
    // The answer is kept for YNButton, which buys only while it is true.
    confirmation = Wallet(engine()).covers(ItemPrice);
    setActive(confirmation ? ConfirmBuy : NECMessage, true);
  }
  if (name == "Equipe") {
    BtnSoundControl();
    // Only an owned item can be equipped; the buttons of one that is not stay as they are.
    if (owned(arrayIndex)) {
      auto& store = blz::PreferenceStore::of(engine());
      // Both keys get the same index, but equipped() reads only kEquippedItem.
      store.writeInt(keys::kEquippedItem, arrayIndex);
      store.writeInt(keys::kCurrentItem, arrayIndex);
      setActive(buy_button, false);
      setActive(select_button, false);
      setActive(selected_button, true);
    }
  }
  if (name == "Back") {
    BtnSoundControl();
    engine().loadScene("MainMenu");
  }
  if (name == "Proceed") {
    BtnSoundControl();
    engine().loadScene("LevelSelection");
  }
  // Runs after each press, whatever its name, so the arrows follow the index.
  refreshBrowseButtons();
}

void playerStoreManager::YNButton(std::string btnName) {
  BtnSoundControl();
  if (btnName == "Yes") {
    // One confirmation buys once, and only while the cash still covers the price.
    if (confirmation && Ownership(engine()).buy(arrayIndex, ItemPrice)) {
      showPrice(arrayIndex, false);
      if (totalCashText) totalCashText->setText(Wallet(engine()).shownAfterChange());
      setActive(buy_button, false);
      setActive(select_button, true);
      setActive(selected_button, false);
    }
    // Cleared after a refused purchase too, so another try has to start from Buy.
    confirmation = false;
    setActive(ConfirmBuy, false);
  }
  if (btnName == "No") setActive(ConfirmBuy, false);
}

void playerStoreManager::OKButton() {
  BtnSoundControl();
  setActive(NECMessage, false);
}

void playerStoreManager::BtnSoundControl() {
  // A stored 1 turns clicks on; other values keep the buttons silent.
  if (blz::PreferenceStore::of(engine()).readInt(keys::kSound) == 1 && BtnClickSound)
    BtnClickSound->play();
}

bool playerStoreManager::owned(int index) const {
  return Ownership(engine()).owned(index);
}

bool playerStoreManager::equipped(int index) const {
  return blz::PreferenceStore::of(engine()).readInt(keys::kEquippedItem) == index;
}

void playerStoreManager::showItem() {
  setSliders(arrayIndex);
  showOnlyItem(arrayIndex);
  if (owned(arrayIndex)) {
    showPrice(arrayIndex, false);
    showOwnedButtons(arrayIndex);
  } else {
    readPrice(arrayIndex);
    showPrice(arrayIndex, true);
    setActive(buy_button, true);
    setActive(select_button, false);
    setActive(selected_button, false);
  }
}

// The two lists are walked separately, so their lengths may differ. An index outside a list hides
// all of its objects.
void playerStoreManager::showOnlyItem(int index) {
  for (int i = 0; i < static_cast<int>(itemSwipe.size()); ++i)
    setActive(*at(itemSwipe, i), i == index);
  for (int i = 0; i < static_cast<int>(ModelSwipe.size()); ++i)
    setActive(*at(ModelSwipe, i), i == index);
}

void playerStoreManager::setSliders(int index) {
  setSlider(FirstProperty, FirstValues, index);
  setSlider(SecondProperty, SecondValues, index);
  setSlider(ThirdProperty, ThirdValues, index);
}

void playerStoreManager::showOwnedButtons(int index) {
  setActive(buy_button, false);
  const bool isEquipped = equipped(index);
  setActive(select_button, !isEquipped);
  setActive(selected_button, isEquipped);
}

// The label is switched as a component, its badge as a whole object.
void playerStoreManager::showPrice(int index, bool shown) {
  if (const auto* label = at(ItemPrices, index); label && *label) (*label)->setEnabled(shown);
  if (const auto* badge = at(ItemPricesImages, index)) setActive(*badge, shown);
}

// A label that does not hold a whole number makes the item unaffordable rather than free.
void playerStoreManager::readPrice(int index) {
  const auto* label = at(ItemPrices, index);
  const std::string text = label && *label ? (*label)->text() : std::string();
  int price = 0;
  // The whole text has to be digits: "1500" gives 1500, while "1,500" stops at the comma, leaves
  // end short of the text's end and is refused. A leading space or plus sign is refused as well.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || price < 0) {
    blz::Log::warning("playerStoreManager: the price of item " + std::to_string(index) +
                      " is not a whole number: \"" + text + "\"");
    price = std::numeric_limits<int>::max();
  }
  ItemPrice = price;
}

// With four items, index 0 hides the previous arrow and index 3 the next one; a single item hides
// both.
void playerStoreManager::refreshBrowseButtons() {
  setActive(next_button, arrayIndex != itemCount() - 1);
  setActive(prev_button, arrayIndex != 0);
}

}  // namespace game
