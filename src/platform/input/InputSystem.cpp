/*
 * Brings a frame's input into Input in a fixed order: old edges are cleared, the frame-start hook
 * runs, injected events are applied, then SDL's queue is drained in windowed runs. Real and
 * injected events end in the same Input state, which install publishes as a service for other
 * systems. The quit flag is tested last, so a quit from either source reaches the engine in the
 * same frame.
 */
#include "platform/input/InputSystem.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace blz {

InputSystem::InputSystem(Engine& engine, bool headless)
    : input_(engine.screen()), headless_(headless) {
  if (headless_) return;
  // Touches come as finger events and the mouse as mouse events; SDL's copies of either as
  // the other (its default on phones) would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
    ownsControllerSubsystem_ = true;
  else
    Log::warning(std::string("Gamepads unavailable: ") + SDL_GetError());
}

InputSystem::~InputSystem() {
  // Pads are closed while the controller subsystem still runs. It is shut down only if this
  // object's own initialisation succeeded.
  input_.gamepads().closeAll();
  if (ownsControllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

InputSystem& InputSystem::install(Engine& engine, bool headless) {
  auto& system = engine.addSystem(std::make_unique<InputSystem>(engine, headless));
  engine.setService<Input>(&system.input());
  return system;
}

void InputSystem::readInput(Engine& engine) {
  input_.beginFrame();
  // The hook sits between clearing and applying, so events it injects count in this very frame.
  if (frameStart_) frameStart_();
  input_.applyInjected();
  if (!headless_) pollSdl();
  if (input_.quitRequested()) engine.requestQuit();
}

void InputSystem::pollSdl() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Ignored events are still taken off the queue, so they cannot pile up and burst in when the
    // replay ends.
    if (ignoreDevices_ && event.type != SDL_QUIT) continue;
    scaleToPixels(event);
    input_.handleEvent(event);
  }
}

// Mouse coordinates come in window units; on high-density screens the drawable has more pixels.
void InputSystem::scaleToPixels(SDL_Event& event) const {
  bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
  if (!button && event.type != SDL_MOUSEMOTION) return;
  SDL_Window* window = SDL_GetWindowFromID(button ? event.button.windowID : event.motion.windowID);
  if (!window) return;
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GL_GetDrawableSize(window, &pw, &ph);
  if (w <= 0 || h <= 0 || (w == pw && h == ph)) return;
  // Whole-number scaling drops the fraction: 1280 units on 1920 pixels turns x = 101 into 151.
  auto scale = [](Sint32 v, int from, int to) { return static_cast<Sint32>(v * to / from); };
  if (button) {
    event.button.x = scale(event.button.x, w, pw);
    event.button.y = scale(event.button.y, h, ph);
  } else {
    event.motion.x = scale(event.motion.x, w, pw);
    event.motion.y = scale(event.motion.y, h, ph);
  }
}

}  // namespace blz
