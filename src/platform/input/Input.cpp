/*
 * Collects SDL events into per-frame state for pointer, touches, keys, wheel and gamepads.
 * beginFrame must run before the frame's events, because it clears the edges and deltas they set.
 * Injected input is built as SDL events and applyInjected feeds the queue through the same
 * handleEvent as real input, so both follow the same rules. A mouse or one finger drives the
 * single pointer_, while touches_ follows each finger separately. Actions are answered by looking
 * up their bindings and asking the key and gamepad state.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace blz {

namespace {

SDL_Event mouseButtonEvent(glm::vec2 position, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(std::lround(position.x));
  e.button.y = static_cast<Sint32>(std::lround(position.y));
  return e;
}

SDL_Event mouseMotionEvent(glm::vec2 position) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<Sint32>(std::lround(position.x));
  e.motion.y = static_cast<Sint32>(std::lround(position.y));
  return e;
}

}  // namespace

bool Input::actionHeld(ControlAction action) const {
  for (int slot = 0; slot < ControlBindings::kKeySlots; ++slot) {
    const SDL_Scancode key = bindings_.key(action, slot);
    // An empty slot holds UNKNOWN, which must not count as a key even if an event carried that
    // scancode.
    if (key != SDL_SCANCODE_UNKNOWN && keyHeld(key)) return true;
  }
  const SDL_GameControllerButton pad = bindings_.padButton(action);
  return pad != SDL_CONTROLLER_BUTTON_INVALID && gamepads_.buttonHeld(pad);
}

bool Input::actionPressed(ControlAction action) const {
  for (int slot = 0; slot < ControlBindings::kKeySlots; ++slot) {
    const SDL_Scancode key = bindings_.key(action, slot);
    if (key != SDL_SCANCODE_UNKNOWN && keyPressed(key)) return true;
  }
  const SDL_GameControllerButton pad = bindings_.padButton(action);
  return pad != SDL_CONTROLLER_BUTTON_INVALID && gamepads_.buttonPressed(pad);
}

std::vector<SDL_Scancode> Input::keysPressedThisFrame() const {
  std::vector<SDL_Scancode> keys;
  if (keysConsumed_) return keys;
  for (int key : pressedKeys_) keys.push_back(static_cast<SDL_Scancode>(key));
  return keys;
}

void Input::injectPointer(glm::vec2 position, bool down) {
  injectEvent(mouseMotionEvent(position));
  // Compares with the last queued state, not pointer_.down, which lags until the queue is applied.
  // This lets injectTap queue a move, a down, a move and an up in one go.
  if (down != pointerDownQueued_) injectEvent(mouseButtonEvent(position, down));
  pointerDownQueued_ = down;
}

void Input::injectTap(glm::vec2 position) {
  injectPointer(position, true);
  injectPointer(position, false);
}

void Input::injectTouch(std::int64_t finger, glm::vec2 position, bool down) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Pointer& p) { return p.id == finger; });
  bool wasDown = it != touches_.end() && it->down;
  // Replays this finger's queued events over its present state, so the last one decides. Two calls
  // with down set before the queue is applied give a FINGERDOWN and then a FINGERMOTION.
  for (const SDL_Event& queued : injected_)
    if (queued.type >= SDL_FINGERDOWN && queued.type <= SDL_FINGERMOTION &&
        queued.tfinger.fingerId == finger)
      wasDown = queued.type != SDL_FINGERUP;
  // Lifting a finger that is not down queues nothing.
  if (!down && !wasDown) return;
  SDL_Event e{};
  e.type = !down ? SDL_FINGERUP : wasDown ? SDL_FINGERMOTION : SDL_FINGERDOWN;
  e.tfinger.fingerId = finger;
  // SDL finger positions are fractions of the window, and fingerPixels multiplies them back. A
  // screen size of 0 would divide by zero.
  e.tfinger.x = screen_.width > 0 ? position.x / static_cast<float>(screen_.width) : 0;
  e.tfinger.y = screen_.height > 0 ? position.y / static_cast<float>(screen_.height) : 0;
  e.tfinger.pressure = down ? 1.0f : 0.0f;
  injectEvent(e);
}

void Input::injectKey(SDL_Scancode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = SDL_GetKeyFromScancode(key);
  injectEvent(e);
}

void Input::injectWheel(float steps) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = steps;
  // The whole-number field drops fractions, so 0.5 becomes 0; handleEvent adds up preciseY, which
  // keeps them.
  e.wheel.y = static_cast<Sint32>(steps);
  injectEvent(e);
}

void Input::injectGamepadConnected(bool connected) {
  SDL_Event e{};
  e.type = connected ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = Gamepads::kVirtualPad;
  injectEvent(e);
}

void Input::injectGamepadButton(SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = Gamepads::kVirtualPad;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  injectEvent(e);
}

void Input::injectGamepadAxis(SDL_GameControllerAxis axis, float value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = Gamepads::kVirtualPad;
  e.caxis.axis = static_cast<Uint8>(axis);
  // The clamp keeps the product within Sint16: 2.0 is sent as 32767 and -1.0 as -32767.
  e.caxis.value = static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
  injectEvent(e);
}

int Input::addEventListener(EventListener listener) {
  listeners_.push_back({nextListenerId_, std::move(listener)});
  return nextListenerId_++;
}

void Input::removeEventListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Input::beginFrame() {
  pointer_.pressed = pointer_.released = false;
  pointer_.dragDelta = glm::vec2(0);
  // A lifted finger stays listed through the frame of its release so that readers can see it, and
  // is dropped here.
  std::erase_if(touches_, [](const Pointer& p) { return !p.down; });
  for (Pointer& p : touches_) {
    p.pressed = p.released = false;
    p.dragDelta = glm::vec2(0);
  }
  wheel_ = 0;
  pointerConsumed_ = false;
  quitRequested_ = false;
  focusLost_ = false;
  pressedKeys_.clear();
  releasedKeys_.clear();
  backConsumed_ = false;
  keysConsumed_ = false;
  // Finishes the taps whose key-up was held back by handleKey. This must follow the clearing of
  // releasedKeys_, or the release edge would be lost; erase skips keys no longer held.
  for (int key : releaseNextFrame_)
    if (held_.erase(key)) releasedKeys_.insert(key);
  releaseNextFrame_.clear();
  gamepads_.beginFrame();
}

void Input::applyInjected() {
  while (!injected_.empty()) {
    SDL_Event e = injected_.front();
    // Taken off before it is handled, since listeners run inside handleEvent and may touch the
    // queue. Events added meanwhile are handled in this same loop.
    injected_.pop_front();
    handleEvent(e);
  }
}

void Input::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      handleMouseMotion(event.motion);
      break;
    case SDL_MOUSEWHEEL:
      wheel_ += event.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      handleFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key, event.type == SDL_KEYDOWN);
      break;
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      // Keys let go while another window had the focus would otherwise stay held.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        releaseEverything();
        focusLost_ = true;
      }
      break;
    default:
      // The result is ignored: listeners below get the event whether or not the gamepads used it.
      gamepads_.handleEvent(event);
      break;
  }
  // A listener may add or remove listeners; iterate over a copy.
  auto listeners = listeners_;
  // Because of the copy, a listener removed during this loop still gets this event, and one added
  // during it starts with the next.
  for (auto& l : listeners) l.callback(event);
}

void Input::handleMouseButton(const SDL_MouseButtonEvent& e, bool down) {
  // SDL can also report touches as mouse events under SDL_TOUCH_MOUSEID; taking those too would
  // count a touch twice. The real mouse is ignored while a finger drives the pointer.
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT || primaryIsFinger_) return;
  // Moving first means the jump to where a press lands is not counted as a drag, while the last
  // move before a release is.
  movePrimary({static_cast<float>(e.x), static_cast<float>(e.y)});
  setPrimaryDown(down);
}

void Input::handleMouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID || primaryIsFinger_) return;
  movePrimary({static_cast<float>(e.x), static_cast<float>(e.y)});
}

void Input::handleFinger(const SDL_TouchFingerEvent& e) {
  glm::vec2 position = fingerPixels(e);
  Pointer& finger = touch(e.fingerId);
  // Tested before the down flag changes below, so a new touch starts with no drag. Down at x 10,
  // motion to 15 and up at 18 within one frame add up to 8.
  if (finger.down) finger.dragDelta += position - finger.position;
  finger.position = position;
  if (e.type == SDL_FINGERDOWN && !finger.down) finger.down = finger.pressed = true;
  if (e.type == SDL_FINGERUP && finger.down) {
    finger.down = false;
    finger.released = true;
  }

  // The first finger down while the pointer is free drives the pointer until it lifts.
  if (e.type == SDL_FINGERDOWN && !pointer_.down) {
    primaryIsFinger_ = true;
    primaryFinger_ = e.fingerId;
  }
  if (!primaryIsFinger_ || primaryFinger_ != e.fingerId) return;
  movePrimary(position);
  if (e.type != SDL_FINGERMOTION) setPrimaryDown(e.type == SDL_FINGERDOWN);
  // Cleared last, so that the final move and release still carry the finger's id and not the
  // mouse's.
  if (e.type == SDL_FINGERUP) primaryIsFinger_ = false;
}

void Input::handleKey(const SDL_KeyboardEvent& e, bool down) {
  if (e.repeat) return;
  int key = e.keysym.scancode;
  if (down) {
    // A key pressed again in the frame of its tap cancels the pending release and stays held. The
    // insert below then finds it in held_, so the frame has one press edge.
    releaseNextFrame_.erase(key);
    if (held_.insert(key).second) pressedKeys_.insert(key);
    return;
  }
  // A tap shorter than a frame is still seen held for the frame that saw it go down.
  if (pressedKeys_.count(key) != 0)
    releaseNextFrame_.insert(key);
  else if (held_.erase(key))
    releasedKeys_.insert(key);
}

void Input::movePrimary(glm::vec2 position) {
  // Movement counts as a drag only while the pointer is down; plain hovering just updates the
  // position.
  if (pointer_.down) pointer_.dragDelta += position - pointer_.position;
  pointer_.position = position;
  pointer_.id = primaryIsFinger_ ? primaryFinger_ : kMousePointer;
}

void Input::setPrimaryDown(bool down) {
  // Repeated downs or ups change nothing, so each edge marks a real change of state.
  if (down == pointer_.down) return;
  pointer_.down = down;
  (down ? pointer_.pressed : pointer_.released) = true;
}

// Gives held keys, the pointer and touching fingers a release edge, as if the player had let go. A
// key-up that arrives in a later frame finds nothing in held_ and makes no second edge.
void Input::releaseEverything() {
  for (int key : held_) releasedKeys_.insert(key);
  held_.clear();
  releaseNextFrame_.clear();
  setPrimaryDown(false);
  primaryIsFinger_ = false;
  for (Pointer& p : touches_)
    if (p.down) {
      p.down = false;
      p.released = true;
    }
}

// Finds the finger or adds it in the up state. The reference holds only until touches_ next grows
// or is erased from.
Pointer& Input::touch(std::int64_t finger) {
  for (Pointer& p : touches_)
    if (p.id == finger) return p;
  touches_.push_back(Pointer{.id = finger});
  return touches_.back();
}

glm::vec2 Input::fingerPixels(const SDL_TouchFingerEvent& e) const {
  return {e.x * static_cast<float>(screen_.width), e.y * static_cast<float>(screen_.height)};
}

}  // namespace blz
