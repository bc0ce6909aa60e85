#pragma once

#include <functional>
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/input/Input.h"

namespace blz {

class Engine;

// Step 3 of each frame: applies injected input, polls SDL's events (windowed runs) and keeps
// the Input service current. SDL_QUIT asks the engine to quit. Add it before the UI's system so
// the UI reads this frame's pointer.
//
// Windowed: opens SDL's game controller subsystem (hot-plugged pads) and polls SDL events when
// SDL is initialised. Headless: touches no SDL device; injected input works the same.
class InputSystem : public EngineSystem {
 public:
  InputSystem(Engine& engine, bool headless);
  ~InputSystem() override;

  // Creates the system, adds it to the engine and registers Input as a service:
  //   blz::InputSystem::install(engine, headless); ... engine.service<blz::Input>()
  static InputSystem& install(Engine& engine, bool headless);

  Input& input() { return input_; }
  void readInput(Engine& engine) override;

  // Runs at the start of every read-input step, before that frame's events are applied: where
  // input recordings note the frame and replays queue its recorded events.
  void setFrameStart(std::function<void()> hook) { frameStart_ = std::move(hook); }
  // While a replay drives the game, the devices' own events are dropped, except a request to
  // quit (closing the window).
  void ignoreDevices(bool ignore) { ignoreDevices_ = ignore; }

 private:
  void pollSdl();
  void scaleToPixels(SDL_Event& event) const;

  Input input_;
  bool headless_;
  bool ownsControllerSubsystem_ = false;
  bool ignoreDevices_ = false;
  std::function<void()> frameStart_;
};

}  // namespace blz
