/*
 * Feeds the engine seeded random input until the event budget is spent, then asks it to quit. Each
 * frame first runs the stall check and, every thirtieth frame, the stuck check; after that it
 * either carries on a drag or makes up to two random actions. All random choices draw from one
 * generator, so an extra draw anywhere shifts every choice after it and changes what a seed
 * produces. The actions share the count of events made, which sets the end of the run.
 */
#include "bot/InputMonkey.h"

#include <array>
#include <chrono>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace game {
namespace {

// Keys a player may press: driving, the back key, pause, confirm, the internet switch (F9),
// fullscreen, the engine overlay, and a few the game has no use for.
constexpr std::array<SDL_Scancode, 18> kKeys{
    SDL_SCANCODE_W,      SDL_SCANCODE_A,      SDL_SCANCODE_S,       SDL_SCANCODE_D,
    SDL_SCANCODE_UP,     SDL_SCANCODE_DOWN,   SDL_SCANCODE_LEFT,    SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_SPACE,  SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_P,
    SDL_SCANCODE_RETURN, SDL_SCANCODE_F9,     SDL_SCANCODE_F3,      SDL_SCANCODE_L,
    SDL_SCANCODE_Q,      SDL_SCANCODE_TAB};

// Phone and desktop shapes: 16:9, 19.5:9, 4:3 and a tall portrait one.
constexpr std::array<std::array<int, 2>, 4> kScreens{
    {{1280, 720}, {1560, 720}, {960, 720}, {720, 1280}}};

// A steady clock keeps a change of the system time from looking like a stall; only differences
// between two readings mean anything.
double secondsNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Counts the objects active in the scene. The walk stops at an inactive object, so switching off a
// parent takes its whole subtree out of the count.
std::size_t activeObjects(const blz::Engine& engine) {
  std::size_t count = 0;
  std::function<void(const blz::SceneObject&)> visit = [&](const blz::SceneObject& object) {
    if (!object.activeInScene()) return;
    ++count;
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(object.child(i));
  };
  for (const auto& root : engine.roots()) visit(*root);
  return count;
}

}  // namespace

InputMonkey& InputMonkey::install(blz::Engine& engine, Settings settings) {
  return engine.addSystem(std::make_unique<InputMonkey>(engine, settings));
}

InputMonkey::InputMonkey(blz::Engine& engine, Settings settings)
    : engine_(engine), settings_(settings), random_(settings.seed ^ 0x6d6f6e6b6579ull) {}

bool InputMonkey::chance(double probability) {
  // The draw lies in [0, 1), so 0 never succeeds and 1 does.
  return std::uniform_real_distribution<double>(0, 1)(random_) < probability;
}

glm::vec2 InputMonkey::anywhere() {
  const blz::Screen& screen = engine_.screen();
  std::uniform_real_distribution<float> x(0, static_cast<float>(screen.width));
  std::uniform_real_distribution<float> y(0, static_cast<float>(screen.height));
  return {x(random_), y(random_)};
}

void InputMonkey::frameUpdate(blz::Engine& engine) {
  watchStalls();
  if (engine.time().frameCount() % 30 == 0) watchStuck();
  if (made_ >= settings_.events) {
    engine.requestQuit();
    return;
  }
  auto* input = engine.findService<blz::Input>();
  if (!input) return;
  // The gamepad is connected before any random stick or button event, and this counts as the first
  // event.
  if (made_ == 0) {
    input->injectGamepadConnected(true);
    ++made_;
  }
  // Runs before the drag check, so a key held when a drag began is still let go on time.
  releaseDueKey(*input);
  if (dragFrames_ > 0) {
    drag(*input);
    return;
  }
  const int actions = std::uniform_int_distribution<int>(0, 2)(random_);
  for (int i = 0; i < actions && made_ < settings_.events; ++i) act(*input);
}

void InputMonkey::act(blz::Input& input) {
  // The limits below are cumulative: 40% taps, 10% drags, 22% keys, 20% gamepad, 5% wheel, 2.5%
  // focus changes and 0.5% resizes. Moving one limit changes the share on both sides of it.
  const double roll = std::uniform_real_distribution<double>(0, 1)(random_);
  if (roll < 0.40)
    tap(input);
  else if (roll < 0.50)
    drag(input);
  else if (roll < 0.72)
    key(input);
  else if (roll < 0.92)
    gamepad(input);
  else if (roll < 0.97)
    wheel(input);
  else if (roll < 0.995)
    window(input);
  else
    resize(input);
}

void InputMonkey::wheel(blz::Input& input) {
  input.injectWheel(chance(0.5) ? 1.0f : -1.0f);
  ++made_;
}

void InputMonkey::tap(blz::Input& input) {
  input.injectTap(anywhere());
  // A tap counts as two events, so the total can end one above the budget.
  made_ += 2;
}

// A drag lasts a few frames: press, move a step each frame, release.
void InputMonkey::drag(blz::Input& input) {
  if (dragFrames_ == 0) {
    dragFrames_ = std::uniform_int_distribution<int>(3, 40)(random_);
    dragAt_ = anywhere();
    // The pointer moves one time fewer than there are frames, because the last call only releases.
    // With 3 frames it is pressed, moved twice and let go two thirds of the way to the chosen end.
    dragStep_ = (anywhere() - dragAt_) / static_cast<float>(dragFrames_);
    input.injectPointer(dragAt_, true);
  } else if (--dragFrames_ == 0) {
    input.injectPointer(dragAt_, false);
  } else {
    dragAt_ += dragStep_;
    input.injectPointerMove(dragAt_);
  }
  ++made_;
}

void InputMonkey::key(blz::Input& input) {
  const SDL_Scancode pressed =
      kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(random_)];
  // Only one key is held at a time: the old one goes up before the new one goes down, even when
  // both are the same key.
  if (heldKey_ >= 0) {
    input.injectKey(static_cast<SDL_Scancode>(heldKey_), false);
    ++made_;
  }
  input.injectKey(pressed, true);
  heldKey_ = pressed;
  heldKeyFrames_ = std::uniform_int_distribution<int>(0, 90)(random_);
  ++made_;
}

void InputMonkey::releaseDueKey(blz::Input& input) {
  // A count of 0 releases the key on the frame after the press, a count of 2 two frames later than
  // that. The count runs down only while a key is held.
  if (heldKey_ < 0 || heldKeyFrames_-- > 0) return;
  input.injectKey(static_cast<SDL_Scancode>(heldKey_), false);
  heldKey_ = -1;
  ++made_;
}

void InputMonkey::gamepad(blz::Input& input) {
  if (chance(0.5)) {
    const auto axis = static_cast<SDL_GameControllerAxis>(
        std::uniform_int_distribution<int>(0, SDL_CONTROLLER_AXIS_MAX - 1)(random_));
    input.injectGamepadAxis(axis, std::uniform_real_distribution<float>(-1, 1)(random_));
  } else {
    // The range includes the last d-pad button and leaves out the button codes after it. Press or
    // release is drawn apart from the button, so a release may come without a press.
    const auto button = static_cast<SDL_GameControllerButton>(
        std::uniform_int_distribution<int>(0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)(random_));
    input.injectGamepadButton(button, chance(0.5));
  }
  ++made_;
}

void InputMonkey::window(blz::Input& input) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // Alternating the two keeps each loss of focus paired with a later gain.
  focusLost_ = !focusLost_;
  e.window.event = focusLost_ ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
  input.injectEvent(e);
  ++made_;
}

void InputMonkey::resize(blz::Input& input) {
  const auto& size =
      kScreens[std::uniform_int_distribution<std::size_t>(0, kScreens.size() - 1)(random_)];
  // The screen takes the new size before the event goes out, so whoever handles the event already
  // reads the new size.
  engine_.screen() = blz::Screen{size[0], size[1]};
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = size[0];
  e.window.data2 = size[1];
  input.injectEvent(e);
  ++made_;
}

void InputMonkey::watchStalls() {
  const double now = secondsNow();
  // The first frame has no earlier one to measure from and counts as 0 seconds.
  const double frame = lastFrameAt_ < 0 ? 0 : now - lastFrameAt_;
  lastFrameAt_ = now;
  if (frame <= settings_.stallSeconds) return;
  ++stalls_;
  blz::Log::error("monkey: a frame took " + std::to_string(frame) + " s at frame " +
                  std::to_string(engine_.time().frameCount()) + " in " + engine_.activeSceneName());
}

// Stuck: the same scene, the game clock standing still and not one object switched on or off,
// for stuckSeconds of real play, while the monkey keeps tapping and pressing keys.
void InputMonkey::watchStuck() {
  // The wait is timed on the real clock, because the game clock is the very thing that may be
  // standing still.
  const double unscaled = engine_.time().realClock();
  const std::size_t objects = activeObjects(engine_);
  const double clock = engine_.time().gameClock();
  if (engine_.activeSceneName() != stillScene_ || clock != stillClock_ ||
      objects != stillObjects_) {
    stillScene_ = engine_.activeSceneName();
    stillClock_ = clock;
    stillObjects_ = objects;
    stillSince_ = unscaled;
    return;
  }
  // Once set, the stuck mark stays for the rest of the run, so the error is logged once.
  if (stuck_ || unscaled - stillSince_ < settings_.stuckSeconds) return;
  stuck_ = true;
  blz::Log::error("monkey: stuck in " + stillScene_ + " since " + std::to_string(stillSince_) +
                  " s: the clock stands still and nothing changes");
}

std::string InputMonkey::summary() const {
  return "monkey: " + std::to_string(made_) + " events over " +
         std::to_string(engine_.time().frameCount()) + " frames, " + std::to_string(stalls_) +
         " stalls, " + (stuck_ ? "stuck" : "not stuck");
}

}  // namespace game
