#pragma once

#include <array>
#include <optional>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "bot/DriveCommand.h"
#include "platform/input/ControlAction.h"

namespace blz {
class Engine;
class Input;
class SceneObject;
class UiSystem;
}  // namespace blz

namespace game {

// The bot's hands on the controls. Everything goes in through the input service's injection,
// the path real devices take, and reaches the game at the next frame's read-input step: taps
// on the screen, keys, and a virtual gamepad whose triggers and left stick drive the truck and
// whose right stick turns the water cannon (a pad is analogue, so the bot can ease the wheel,
// the pedals and the cannon as a person does).
class BotControls {
 public:
  explicit BotControls(blz::Engine& engine);

  // Taps the centre of a UI element. False, with the reason in `refusal`, when the element is
  // not on screen or something else lies on top of it there.
  bool tap(blz::SceneObject& element);
  const std::string& refusal() const { return refusal_; }
  // Whether a tap on the element would reach it now (on screen, nothing on top).
  bool reachable(blz::SceneObject& element);
  // A finger (the mouse) put down, moved or lifted at a screen pixel: a drag is a sequence.
  void point(glm::vec2 at, bool down);

  // Pedals and wheel, held until the next call.
  void drive(const DriveCommand& command);
  // The same on the keyboard, as most players on a computer drive: each of the player's
  // driving keys is held while its part of the command is at least half way (a key knows no
  // half measures), and let go otherwise.
  void driveWithKeys(const DriveCommand& command);
  // The water cannon's turning control, -1..1, positive turning it left: the pad's right
  // stick, pushed left for a left turn.
  void turnCannon(float control);
  // Holds a key down or lets it go; only changes are sent.
  void holdKey(SDL_Scancode key, bool down);
  // Lets go of everything: pedals, wheel and held keys.
  void releaseAll();

  // The raw stick or trigger value that reads as `value` once the pad's dead zone is taken out.
  static float rawAxis(float value);

 private:
  void connectPad();
  void setAxis(SDL_GameControllerAxis axis, float value);
  void pressHandbrake(bool down);
  void holdActionKey(blz::ControlAction action, bool down);

  blz::Input& input_;
  blz::UiSystem& ui_;
  bool padConnected_ = false;
  std::array<float, SDL_CONTROLLER_AXIS_MAX> axes_{};
  bool handbrake_ = false;
  SDL_GameControllerButton handbrakePad_ = SDL_CONTROLLER_BUTTON_INVALID;
  SDL_Scancode handbrakeKey_ = SDL_SCANCODE_UNKNOWN;
  std::array<bool, SDL_NUM_SCANCODES> keys_{};
  std::optional<glm::vec2> centreIfReachable(blz::SceneObject& element);

  std::string refusal_;
};

}  // namespace game
