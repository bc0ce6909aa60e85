/*
 * Keeps the keys and the gamepad button bound to each action in two arrays indexed by action.
 * rebindKey and rebindPadButton keep a key or button on one action by swapping, and return a
 * message for the player; setKey and setPadButton write directly, so valid() is the check to run
 * after them. SDL_SCANCODE_UNKNOWN and SDL_CONTROLLER_BUTTON_INVALID mark an empty place and may
 * repeat. revision_ goes up when bindings are written, and stays put when a rebind is refused or
 * changes nothing.
 */
#include "platform/input/ControlBindings.h"

#include <algorithm>
#include <cctype>

namespace blz {
namespace {

// Indexed by ControlAction, so the order must follow the enum.
constexpr std::array<const char*, kControlActionCount> kTitles = {
    "ACCELERATE",  "BRAKE / REVERSE", "STEER LEFT", "STEER RIGHT", "HANDBRAKE",
    "CANNON LEFT", "CANNON RIGHT",    "PAUSE",      "CHANGE VIEW", "SIREN TONE"};

// Both ends are excluded: INVALID marks an empty binding and MAX is the number of buttons.
bool validPadButton(SDL_GameControllerButton button) {
  return button > SDL_CONTROLLER_BUTTON_INVALID && button < SDL_CONTROLLER_BUTTON_MAX;
}

}  // namespace

ControlBindings ControlBindings::defaults() {
  ControlBindings b;
  const auto keys = [&](ControlAction a, SDL_Scancode first, SDL_Scancode second) {
    b.keys_[index(a)] = {first, second};
  };
  keys(ControlAction::Accelerate, SDL_SCANCODE_W, SDL_SCANCODE_UP);
  keys(ControlAction::BrakeReverse, SDL_SCANCODE_S, SDL_SCANCODE_DOWN);
  keys(ControlAction::SteerLeft, SDL_SCANCODE_A, SDL_SCANCODE_LEFT);
  keys(ControlAction::SteerRight, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT);
  keys(ControlAction::Handbrake, SDL_SCANCODE_SPACE, SDL_SCANCODE_UNKNOWN);
  keys(ControlAction::CannonLeft, SDL_SCANCODE_Q, SDL_SCANCODE_UNKNOWN);
  keys(ControlAction::CannonRight, SDL_SCANCODE_E, SDL_SCANCODE_UNKNOWN);
  keys(ControlAction::Pause, SDL_SCANCODE_P, SDL_SCANCODE_UNKNOWN);
  keys(ControlAction::ChangeView, SDL_SCANCODE_C, SDL_SCANCODE_UNKNOWN);
  keys(ControlAction::SirenTone, SDL_SCANCODE_H, SDL_SCANCODE_UNKNOWN);
  b.pads_[index(ControlAction::Accelerate)] = SDL_CONTROLLER_BUTTON_A;
  b.pads_[index(ControlAction::BrakeReverse)] = SDL_CONTROLLER_BUTTON_X;
  b.pads_[index(ControlAction::Handbrake)] = SDL_CONTROLLER_BUTTON_B;
  b.pads_[index(ControlAction::CannonLeft)] = SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
  b.pads_[index(ControlAction::CannonRight)] = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
  b.pads_[index(ControlAction::Pause)] = SDL_CONTROLLER_BUTTON_START;
  b.pads_[index(ControlAction::ChangeView)] = SDL_CONTROLLER_BUTTON_Y;
  b.pads_[index(ControlAction::SirenTone)] = SDL_CONTROLLER_BUTTON_DPAD_UP;
  return b;
}

SDL_Scancode ControlBindings::key(ControlAction action, int slot) const {
  if (slot < 0 || slot >= kKeySlots) return SDL_SCANCODE_UNKNOWN;
  return keys_[index(action)][slot];
}

SDL_GameControllerButton ControlBindings::padButton(ControlAction action) const {
  return pads_[index(action)];
}

std::optional<ControlAction> ControlBindings::actionOfKey(SDL_Scancode key) const {
  // Empty slots hold UNKNOWN, so a search for it would find the first action with a free slot:
  // Handbrake, by default.
  if (key == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  for (int a = 0; a < kControlActionCount; ++a)
    if (std::find(keys_[a].begin(), keys_[a].end(), key) != keys_[a].end())
      return static_cast<ControlAction>(a);
  return std::nullopt;
}

std::optional<ControlAction> ControlBindings::actionOfPadButton(
    SDL_GameControllerButton button) const {
  if (!validPadButton(button)) return std::nullopt;
  for (int a = 0; a < kControlActionCount; ++a)
    if (pads_[a] == button) return static_cast<ControlAction>(a);
  return std::nullopt;
}

ControlBindings::Outcome ControlBindings::rebindKey(ControlAction action, int slot,
                                                    SDL_Scancode key) {
  // UNKNOWN is refused too, so a rebind cannot clear a slot; setKey can.
  if (slot < 0 || slot >= kKeySlots || key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES)
    return {Outcome::Kind::Refused, "That key cannot be used"};
  if (auto reason = reservedReason(key)) return {Outcome::Kind::Refused, *reason};
  SDL_Scancode& mine = keys_[index(action)][slot];
  if (mine == key)
    return {Outcome::Kind::Unchanged, keyName(key) + " stays on " + actionTitle(action)};
  // The slot that holds the key now takes this slot's old key (or goes empty).
  const auto from = actionOfKey(key);
  // Both from and old are read before the slot is overwritten: from must not find the new binding,
  // and old is what the other slot receives.
  const SDL_Scancode old = mine;
  // With the defaults, putting W on SteerLeft slot 0 gives Accelerate A in its place. Putting UP
  // on Accelerate slot 0 finds the key in the same action, so its two slots trade and become UP,
  // W.
  if (from)
    for (SDL_Scancode& other : keys_[index(*from)])
      if (other == key) other = old;
  mine = key;
  ++revision_;
  std::string message = keyName(key) + " now does " + actionTitle(action);
  // A trade within one action needs no second part. Otherwise an empty old slot means the other
  // action gets nothing back: W on CannonLeft slot 1 reads "W now does CANNON LEFT; ACCELERATE
  // lost it", though UP still accelerates.
  if (from && *from != action)
    message += old == SDL_SCANCODE_UNKNOWN ? "; " + actionTitle(*from) + " lost it"
                                           : "; " + actionTitle(*from) + " takes " + keyName(old);
  return {from ? Outcome::Kind::Swapped : Outcome::Kind::Bound, message};
}

ControlBindings::Outcome ControlBindings::rebindPadButton(ControlAction action,
                                                          SDL_GameControllerButton button) {
  if (!validPadButton(button)) return {Outcome::Kind::Refused, "That button cannot be used"};
  SDL_GameControllerButton& mine = pads_[index(action)];
  if (mine == button)
    return {Outcome::Kind::Unchanged, padButtonName(button) + " stays on " + actionTitle(action)};
  const auto from = actionOfPadButton(button);
  std::string message = padButtonName(button) + " now does " + actionTitle(action);
  // mine still holds the old button here, so the other action receives it. With the defaults, PAD
  // A on Handbrake moves PAD B to Accelerate. from cannot be action itself, as the Unchanged case
  // has already returned.
  if (from) {
    pads_[index(*from)] = mine;
    message += validPadButton(mine) ? "; " + actionTitle(*from) + " takes " + padButtonName(mine)
                                    : "; " + actionTitle(*from) + " lost it";
  }
  mine = button;
  ++revision_;
  return {from ? Outcome::Kind::Swapped : Outcome::Kind::Bound, message};
}

void ControlBindings::restoreDefaults() {
  const ControlBindings fresh = defaults();
  if (*this == fresh) return;
  // Copied one by one instead of assigning fresh whole, so that revision_ keeps counting from its
  // present value.
  keys_ = fresh.keys_;
  pads_ = fresh.pads_;
  ++revision_;
}

// Writes without looking for the key elsewhere, so a key being moved may sit on two actions
// between calls; UNKNOWN clears the slot.
void ControlBindings::setKey(ControlAction action, int slot, SDL_Scancode key) {
  if (slot < 0 || slot >= kKeySlots) return;
  keys_[index(action)][slot] = key;
  ++revision_;
}

void ControlBindings::setPadButton(ControlAction action, SDL_GameControllerButton button) {
  pads_[index(action)] = button;
  ++revision_;
}

bool ControlBindings::valid() const {
  std::array<bool, SDL_NUM_SCANCODES> usedKey{};
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> usedPad{};
  for (int a = 0; a < kControlActionCount; ++a) {
    for (SDL_Scancode key : keys_[a]) {
      if (key == SDL_SCANCODE_UNKNOWN) continue;
      // The order of the tests matters: the range is checked before key indexes usedKey. A second
      // use of a key fails even within one action.
      if (key < 0 || key >= SDL_NUM_SCANCODES || reservedReason(key) || usedKey[key]) return false;
      usedKey[key] = true;
    }
    const SDL_GameControllerButton pad = pads_[a];
    if (pad == SDL_CONTROLLER_BUTTON_INVALID) continue;
    if (!validPadButton(pad) || usedPad[pad]) return false;
    usedPad[pad] = true;
  }
  return true;
}

std::optional<std::string> ControlBindings::reservedReason(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return "Escape is kept for going back";
    case SDL_SCANCODE_F3:
      return "F3 is kept for the frame times";
    case SDL_SCANCODE_F4:
      return "F4 is kept for the debug view";
    // Device::readInput acts on F9 whatever the bindings say, so an action bound to it would fire
    // together with the switch.
    case SDL_SCANCODE_F9:
      return "F9 is kept for the internet switch";
    case SDL_SCANCODE_F11:
      return "F11 is kept for full screen";
    default:
      return std::nullopt;
  }
}

std::string ControlBindings::keyName(SDL_Scancode key) {
  if (key == SDL_SCANCODE_UNKNOWN) return "-";
  const char* name = SDL_GetScancodeName(key);
  // SDL gives an empty name to a scancode it has no name for, so its number is shown instead.
  if (!name || !*name) return "KEY " + std::to_string(static_cast<int>(key));
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

std::string ControlBindings::padButtonName(SDL_GameControllerButton button) {
  static constexpr std::array<const char*, SDL_CONTROLLER_BUTTON_MAX> kNames = [] {
    std::array<const char*, SDL_CONTROLLER_BUTTON_MAX> names{};
    // Every entry gets a text first, so a button not named below shows "PAD ?" instead of leaving
    // a null pointer for std::string.
    names.fill("PAD ?");
    names[SDL_CONTROLLER_BUTTON_A] = "PAD A";
    names[SDL_CONTROLLER_BUTTON_B] = "PAD B";
    names[SDL_CONTROLLER_BUTTON_X] = "PAD X";
    names[SDL_CONTROLLER_BUTTON_Y] = "PAD Y";
    names[SDL_CONTROLLER_BUTTON_BACK] = "PAD BACK";
    names[SDL_CONTROLLER_BUTTON_GUIDE] = "PAD GUIDE";
    names[SDL_CONTROLLER_BUTTON_START] = "PAD START";
    names[SDL_CONTROLLER_BUTTON_LEFTSTICK] = "LEFT STICK";
    names[SDL_CONTROLLER_BUTTON_RIGHTSTICK] = "RIGHT STICK";
    names[SDL_CONTROLLER_BUTTON_LEFTSHOULDER] = "PAD LB";
    names[SDL_CONTROLLER_BUTTON_RIGHTSHOULDER] = "PAD RB";
    names[SDL_CONTROLLER_BUTTON_DPAD_UP] = "D-PAD UP";
    names[SDL_CONTROLLER_BUTTON_DPAD_DOWN] = "D-PAD DOWN";
    names[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = "D-PAD LEFT";
    names[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] = "D-PAD RIGHT";
    return names;
  }();
  // Must come before the look-up: INVALID is -1 and would index outside the table.
  if (!validPadButton(button)) return "-";
  return kNames[button];
}

std::string ControlBindings::actionTitle(ControlAction action) {
  return kTitles[index(action)];
}

}  // namespace blz
