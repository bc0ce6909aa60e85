/*
 * Turns the control bindings into one integer preference per action and slot, and back again with
 * checks on what was stored. The bindings' revision number decides when to write: loadIntoInput
 * remembers the revision it produced, and frameUpdate saves everything once the current one
 * differs. Until loadIntoInput has run the remembered revision is 0, so a frameUpdate that meets
 * another value would write the current bindings over the stored ones.
 */
#include "app/ControlsPersistence.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"

namespace blz {
namespace {

constexpr const char* kKeySlotNames[ControlBindings::kKeySlots] = {"key1", "key2"};
constexpr const char* kPadSlotName = "pad";

}  // namespace

std::string ControlsPersistence::keyName(ControlAction action, const char* slot) {
  // The action's number indexes the name table, so the table must keep the enum's order. A changed
  // name leaves the value stored under the old one unread.
  return "engine.controls." + std::string(kControlActionNames[static_cast<int>(action)]) + "." +
         slot;
}

ControlBindings ControlsPersistence::load(const PreferenceStore& prefs) {
  // Starting from the defaults lets a slot missing from the store keep its default, so a partly
  // filled store still gives a full set.
  ControlBindings bindings = ControlBindings::defaults();
  bool stored = false;
  for (int a = 0; a < kControlActionCount; ++a) {
    const auto action = static_cast<ControlAction>(a);
    for (int slot = 0; slot < ControlBindings::kKeySlots; ++slot) {
      const std::string key = keyName(action, kKeySlotNames[slot]);
      if (!prefs.hasKey(key)) continue;
      stored = true;
      const int code = prefs.readInt(key);
      // The range is checked before the cast. A code such as -5 becomes SDL_NUM_SCANCODES, which
      // is no real key, and the check after the loop judges the set as a whole.
      bindings.setKey(action, slot,
                      code >= 0 && code < SDL_NUM_SCANCODES ? static_cast<SDL_Scancode>(code)
                                                            : SDL_NUM_SCANCODES);
    }
    const std::string pad = keyName(action, kPadSlotName);
    if (!prefs.hasKey(pad)) continue;
    stored = true;
    const int button = prefs.readInt(pad);
    // The lower bound is SDL's invalid button, -1, so a pad slot stored as having no button is
    // accepted.
    bindings.setPadButton(
        action, button >= SDL_CONTROLLER_BUTTON_INVALID && button < SDL_CONTROLLER_BUTTON_MAX
                    ? static_cast<SDL_GameControllerButton>(button)
                    : SDL_CONTROLLER_BUTTON_MAX);
  }
  // An empty store skips this check and yields the defaults without a warning.
  if (stored && !bindings.valid()) {
    Log::warning("the stored controls are damaged: the default keys and buttons are back");
    return ControlBindings::defaults();
  }
  return bindings;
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
  // Read after the assignment, so that loading does not itself count as a change to save.
  savedRevision_ = input_.bindings().revision();
}

void ControlsPersistence::frameUpdate(Engine&) {
  if (input_.bindings().revision() == savedRevision_) return;
  savedRevision_ = input_.bindings().revision();
  save(prefs_, input_.bindings());
}

}  // namespace blz
