/*
 * Moves control bindings between the input layer and the preference store, one integer per action
 * and slot. loadIntoInput() fills the live bindings and notes their revision; frameUpdate()
 * compares revisions and writes the whole set out once they differ. Loading lays stored values
 * over the defaults, makes unstored actions yield to stored ones, and only then validates the
 * result.
 */
#include "app/ControlsPersistence.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"

namespace blz {
namespace {

constexpr const char* kKeySlotNames[ControlBindings::kKeySlots] = {"key1", "key2"};
constexpr const char* kPadSlotName = "pad";

}  // namespace

std::string ControlsPersistence::keyName(ControlAction action, const char* slot) {
  return "engine.controls." + std::string(kControlActionNames[static_cast<int>(action)]) + "." +
         slot;
}

ControlBindings ControlsPersistence::load(const PreferenceStore& prefs) {
  ControlBindings bindings = ControlBindings::defaults();
  bool stored = false;
  // Marks actions with at least one stored slot: giveWayToStored() trims the unmarked ones and
  // leaves these as they are.
  std::array<bool, kControlActionCount> actionStored{};
  for (int a = 0; a < kControlActionCount; ++a) {
    const auto action = static_cast<ControlAction>(a);
    for (int slot = 0; slot < ControlBindings::kKeySlots; ++slot) {
      const std::string key = keyName(action, kKeySlotNames[slot]);
      if (!prefs.hasKey(key)) continue;
      stored = actionStored[a] = true;
      const int code = prefs.readInt(key);
      // An out-of-range number such as -5 becomes SDL_NUM_SCANCODES, which is no key, so it is
      // neither cast blindly nor passed off as an empty slot before valid() judges the set.
      bindings.setKey(action, slot,
                      code >= 0 && code < SDL_NUM_SCANCODES ? static_cast<SDL_Scancode>(code)
                                                            : SDL_NUM_SCANCODES);
    }
    const std::string pad = keyName(action, kPadSlotName);
    if (!prefs.hasKey(pad)) continue;
    stored = actionStored[a] = true;
    const int button = prefs.readInt(pad);
    // The lower bound lets SDL_CONTROLLER_BUTTON_INVALID (-1) through, because save() writes it
    // for an action without a button.
    bindings.setPadButton(
        action, button >= SDL_CONTROLLER_BUTTON_INVALID && button < SDL_CONTROLLER_BUTTON_MAX
                    ? static_cast<SDL_GameControllerButton>(button)
                    : SDL_CONTROLLER_BUTTON_MAX);
  }
  // Must come before valid(): a new action's default that clashes with a rebound key is cleared
  // here, instead of costing the player the whole stored set.
  if (stored) giveWayToStored(bindings, actionStored);
  if (stored && !bindings.valid()) {
    Log::warning("the stored controls are damaged: the default keys and buttons are back");
    return ControlBindings::defaults();
  }
  return bindings;
}

// An action the stored controls do not know yet (one added since they were saved) keeps its
// usual key or button only where the player has not given it to another action.
void ControlsPersistence::giveWayToStored(ControlBindings& bindings,
                                          const std::array<bool, kControlActionCount>& stored) {
  const auto storedHolder = [&](int self, auto holds) {
    for (int other = 0; other < kControlActionCount; ++other)
      if (other != self && stored[other] && holds(static_cast<ControlAction>(other))) return true;
    return false;
  };
  for (int a = 0; a < kControlActionCount; ++a) {
    if (stored[a]) continue;
    const auto action = static_cast<ControlAction>(a);
    for (int slot = 0; slot < ControlBindings::kKeySlots; ++slot) {
      const SDL_Scancode key = bindings.key(action, slot);
      // An empty slot is no conflict. If a stored action holds the key that is this action's
      // default in slot 1, only slot 1 is emptied and slot 0 stays.
      if (key != SDL_SCANCODE_UNKNOWN && storedHolder(a, [&](ControlAction other) {
            return bindings.key(other, 0) == key || bindings.key(other, 1) == key;
          }))
        bindings.setKey(action, slot, SDL_SCANCODE_UNKNOWN);
    }
    const SDL_GameControllerButton pad = bindings.padButton(action);
    if (pad != SDL_CONTROLLER_BUTTON_INVALID &&
        storedHolder(a, [&](ControlAction other) { return bindings.padButton(other) == pad; }))
      bindings.setPadButton(action, SDL_CONTROLLER_BUTTON_INVALID);
  }
}

void ControlsPersistence::save(PreferenceStore& prefs, const ControlBindings& bindings) {
  for (int a = 0; a < kControlActionCount; ++a) {
    const auto action = static_cast<ControlAction>(a);
    for (int slot = 0; slot < ControlBindings::kKeySlots; ++slot)
      prefs.writeInt(keyName(action, kKeySlotNames[slot]), bindings.key(action, slot));
    prefs.writeInt(keyName(action, kPadSlotName), bindings.padButton(action));
  }
}

void ControlsPersistence::loadIntoInput() {
  input_.bindings() = load(prefs_);
  // Read after the assignment, so freshly loaded bindings do not count as a change and get written
  // straight back.
  savedRevision_ = input_.bindings().revision();
}

void ControlsPersistence::frameUpdate(Engine&) {
  if (input_.bindings().revision() == savedRevision_) return;
  savedRevision_ = input_.bindings().revision();
  save(prefs_, input_.bindings());
}

}  // namespace blz
