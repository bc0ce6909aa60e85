#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Screen.h"
#include "platform/input/ControlBindings.h"
#include "platform/input/Gamepads.h"
#include "platform/sdl/SdlLibrary.h"

namespace blz {

// A pointer in pixels of the frame being drawn, origin top-left (the mouse, or one finger).
struct Pointer {
  std::int64_t id = 0;     // kMousePointer, or the finger's id
  glm::vec2 position{0};   // where it is now (or where it was released)
  glm::vec2 dragDelta{0};  // pixels moved this frame while down
  bool down = false;       // held now
  bool pressed = false;    // went down this frame
  bool released = false;   // went up this frame (a quick tap can be pressed and released)
};

// What the player does with mouse, touch, keyboard and gamepads, as of this frame's read-input
// step (step 3). States change only there: "pressed" and "released" hold for exactly the frame
// whose read-input step saw the event. A key pressed and released between two frames still
// counts as pressed and held in the frame that reads both; its release lands in the next frame.
// Real SDL events and injected ones (tests, the bot) go
// through the same handleEvent, in the order they arrived. Main thread only.
//
// Systems that run after the input system in step 3 see this frame's state: the UI reads the
// pointer, dispatches it and calls consumePointer() when an element took it, so the 3D world
// (colliders under the pointer) leaves it alone.
class Input {
 public:
  static constexpr std::int64_t kMousePointer = -1;

  explicit Input(const Screen& screen) : screen_(screen) {}

  // Pointer: the mouse's left button, or the first finger down (touch). Position in pixels.
  const Pointer& pointer() const { return pointer_; }
  // Every finger on the screen this frame, including those released this frame.
  const std::vector<Pointer>& touches() const { return touches_; }
  // Mouse wheel steps this frame (positive away from the user).
  float wheel() const { return wheel_; }

  // Set by the UI when an element took the pointer this frame; cleared at each read-input step.
  void consumePointer() { pointerConsumed_ = true; }
  bool pointerConsumedByUi() const { return pointerConsumed_; }

  // Keyboard by physical key position (SDL scancodes: SDL_SCANCODE_W is W on any layout).
  bool keyHeld(SDL_Scancode key) const { return !keysConsumed_ && held_.count(key) != 0; }
  bool keyPressed(SDL_Scancode key) const { return !keysConsumed_ && pressedKeys_.count(key) != 0; }
  bool keyReleased(SDL_Scancode key) const {
    return !keysConsumed_ && releasedKeys_.count(key) != 0;
  }
  // The device back key went down this frame: Escape on desktop, the system back key on phones.
  bool backPressed() const {
    return !backConsumed_ && (keyPressed(SDL_SCANCODE_ESCAPE) || keyPressed(SDL_SCANCODE_AC_BACK));
  }
  // Set by the UI when the back key closed a dialog this frame, so nothing else acts on it.
  void consumeBack() { backConsumed_ = true; }
  // Set when something over the whole screen (a full-screen ad) took the keyboard for this
  // frame: every key then reads as up to whoever asks later in the frame.
  void consumeKeys() { keysConsumed_ = true; }

  // The player's keys and pad buttons for each action; a change acts from the next question.
  ControlBindings& bindings() { return bindings_; }
  const ControlBindings& bindings() const { return bindings_; }
  // An action's keys or pad button held, or pressed this frame.
  bool actionHeld(ControlAction action) const;
  bool actionPressed(ControlAction action) const;
  // The keys that went down this frame (unordered), whether or not anything uses them.
  std::vector<SDL_Scancode> keysPressedThisFrame() const;

  // Gamepads (merged: the game has one player), hot-plugged through SDL's game controllers.
  Gamepads& gamepads() { return gamepads_; }
  const Gamepads& gamepads() const { return gamepads_; }

  // Injection, for tests and the bot: each call queues SDL events that the next read-input step
  // applies exactly like real ones (listeners see them too). Positions in pixels.
  void injectPointer(glm::vec2 position, bool down);
  void injectPointerMove(glm::vec2 position) { injectPointer(position, pointerDownQueued_); }
  void injectTap(glm::vec2 position);  // down and up within one frame
  void injectTouch(std::int64_t finger, glm::vec2 position, bool down);
  void injectKey(SDL_Scancode key, bool down);
  void injectWheel(float steps);
  void injectGamepadConnected(bool connected);  // a virtual pad, no SDL device behind it
  void injectGamepadButton(SDL_GameControllerButton button, bool down);
  // Stick axes -1..1, triggers 0..1.
  void injectGamepadAxis(SDL_GameControllerAxis axis, float value);
  void injectEvent(const SDL_Event& event) { injected_.push_back(event); }

  // The window was closed (SDL_QUIT) this frame; InputSystem then asks the engine to quit.
  bool quitRequested() const { return quitRequested_; }
  // The window lost the keyboard focus or was minimised this frame (a level pauses).
  bool focusLost() const { return focusLost_; }

  // Called for every event handled (the window listens for resize and its fullscreen keys).
  using EventListener = std::function<void(const SDL_Event&)>;
  int addEventListener(EventListener listener);
  void removeEventListener(int id);

  // The read-input step's work, called by InputSystem: clears this frame's edges, then applies
  // queued injected events and the events polled from SDL.
  void beginFrame();
  void applyInjected();
  void handleEvent(const SDL_Event& event);

 private:
  void handleMouseButton(const SDL_MouseButtonEvent& e, bool down);
  void handleMouseMotion(const SDL_MouseMotionEvent& e);
  void handleFinger(const SDL_TouchFingerEvent& e);
  void handleKey(const SDL_KeyboardEvent& e, bool down);
  void movePrimary(glm::vec2 position);
  void setPrimaryDown(bool down);
  void releaseEverything();
  Pointer& touch(std::int64_t finger);
  glm::vec2 fingerPixels(const SDL_TouchFingerEvent& e) const;

  const Screen& screen_;
  Pointer pointer_;
  std::int64_t primaryFinger_ = 0;
  bool primaryIsFinger_ = false;
  std::vector<Pointer> touches_;
  float wheel_ = 0;
  bool pointerConsumed_ = false;
  bool quitRequested_ = false;
  bool focusLost_ = false;
  std::unordered_set<int> held_, pressedKeys_, releasedKeys_;
  std::unordered_set<int> releaseNextFrame_;  // tapped within one frame: let go at the next
  bool backConsumed_ = false;
  bool keysConsumed_ = false;
  Gamepads gamepads_;
  ControlBindings bindings_ = ControlBindings::defaults();

  std::deque<SDL_Event> injected_;
  bool pointerDownQueued_ = false;

  struct Listener {
    int id;
    EventListener callback;
  };
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;
};

}  // namespace blz
