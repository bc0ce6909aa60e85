#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/input/ControlAction.h"
#include "platform/sdl/SdlLibrary.h"

namespace blz {

// Which keys and gamepad button do each action. Every action has two key slots and one pad
// slot; a slot may be empty. No key or button does two actions: rebinding one that another
// slot holds swaps the two. The keys the program keeps for itself (Escape and the back key,
// F3, F4, F9, F11) are refused. Main thread only.
class ControlBindings {
 public:
  static constexpr int kKeySlots = 2;

  // How a rebind went, and a short sentence for the player.
  struct Outcome {
    enum class Kind { Bound, Swapped, Unchanged, Refused } kind = Kind::Bound;
    std::string message;
  };

  // Every slot empty; defaults() holds the game's usual keys.
  ControlBindings() { pads_.fill(SDL_CONTROLLER_BUTTON_INVALID); }
  static ControlBindings defaults();

  SDL_Scancode key(ControlAction action, int slot) const;
  SDL_GameControllerButton padButton(ControlAction action) const;

  // The action a key or pad button does, if any.
  std::optional<ControlAction> actionOfKey(SDL_Scancode key) const;
  std::optional<ControlAction> actionOfPadButton(SDL_GameControllerButton button) const;

  Outcome rebindKey(ControlAction action, int slot, SDL_Scancode key);
  Outcome rebindPadButton(ControlAction action, SDL_GameControllerButton button);
  void restoreDefaults();

  // Set without the rules (loading stored bindings); valid() says whether the rules hold.
  void setKey(ControlAction action, int slot, SDL_Scancode key);
  void setPadButton(ControlAction action, SDL_GameControllerButton button);
  bool valid() const;

  // Why a key cannot be bound, or nothing when it can.
  static std::optional<std::string> reservedReason(SDL_Scancode key);
  static std::string keyName(SDL_Scancode key);
  static std::string padButtonName(SDL_GameControllerButton button);
  static std::string actionTitle(ControlAction action);

  // Grows by one with every change, so a saver can tell when to write.
  std::uint64_t revision() const { return revision_; }

  bool operator==(const ControlBindings& other) const {
    return keys_ == other.keys_ && pads_ == other.pads_;
  }

 private:
  static int index(ControlAction action) { return static_cast<int>(action); }

  std::array<std::array<SDL_Scancode, kKeySlots>, kControlActionCount> keys_{};
  std::array<SDL_GameControllerButton, kControlActionCount> pads_{};
  std::uint64_t revision_ = 0;
};

}  // namespace blz
