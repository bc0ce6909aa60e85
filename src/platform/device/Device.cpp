/*
 * Carries out the game's requests to the device and tells the player about them through timed
 * notices. openLink passes a link through LinkPolicy, then to opener_ if one is set, which answers
 * at once, or else to desktop_, whose result frameUpdate collects in later frames. Notices and the
 * opener's patience both run on the engine's unscaled clock, so they go on at time scale 0.
 */
#include "platform/device/Device.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/LinkPolicy.h"
#include "platform/input/Input.h"
#include "platform/sdl/SdlLibrary.h"

namespace blz {

// A run that starts offline has no earlier connection to return to, so lastOnline_ falls back to
// LocalNetwork for the first toggle.
Device::Device(Engine& engine, DeviceSettings settings)
    : engine_(engine),
      reachability_(settings.reachability),
      lastOnline_(settings.reachability == Reachability::None ? Reachability::LocalNetwork
                                                              : settings.reachability),
      desktop_(settings.linkOpener) {
  if (settings.headless)
    opener_ = [](const std::string& link) {
      Log::info("Link not opened in a headless run: " + link);
      return true;
    };
}

Device& Device::install(Engine& engine, DeviceSettings settings) {
  return engine.addSystem(std::make_unique<Device>(engine, settings));
}

void Device::vibrate() {
  Input* input = engine_.findService<Input>();
  if (input && input->gamepads().rumble(1.0f, kVibrationMilliseconds)) return;
  Log::info("Vibrate (no gamepad to rumble)");
}

void Device::setReachability(Reachability reachability) {
  reachability_ = reachability;
  if (reachability != Reachability::None) lastOnline_ = reachability;
}

void Device::toggleReachability() {
  setReachability(internetReachable() ? Reachability::None : lastOnline_);
  // Asked again after the switch, so the text names the new state.
  showNotice(internetReachable() ? "Internet on (F9)" : "Internet off (F9)");
}

bool Device::openLink(std::string_view link) {
  auto resolved = LinkPolicy::resolve(link);
  if (!resolved) {
    Log::warning("Link refused: " + LinkPolicy::printable(link));
    showNotice("That link cannot be opened");
    return false;
  }
  if (!opener_) return openWithDesktop(*resolved);
  const bool opened = opener_(*resolved);
  showNotice(opened ? "Opened in your browser" : "Could not open the link: no browser took it");
  return opened;
}

bool Device::openWithDesktop(const std::string& link) {
  Log::info("Opening link: " + link);
  if (auto problem = desktop_.start(link, engine_.time().realClock())) {
    showLinkProblem(*problem);
    return false;
  }
  showNotice("Opening in your browser\xE2\x80\xA6");
  // True only means that the process started; a later failure comes through frameUpdate as a
  // second notice.
  return true;
}

void Device::showLinkProblem(const std::string& problem) {
  Log::warning("Link could not be opened: " + problem);
  showNotice("Could not open the link: " + problem);
}

void Device::quit() {
  engine_.requestQuit();
}

void Device::keepScreenOn(bool on) {
  // Recorded first, so screenKeptOn() reports the wish even when SDL video is not running.
  screenKeptOn_ = on;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

// noticeUntil_ starts at -1, so there is nothing to show before the first notice.
std::optional<std::string> Device::notice() const {
  // The clock is a sum of frame times; the margin keeps rounding from adding a frame.
  if (engine_.time().realClock() >= noticeUntil_ - 1e-6) return std::nullopt;
  return notice_;
}

void Device::showNotice(std::string text, double seconds) {
  Log::info(text);
  // Stored before the handler runs, with its end time, so a handler that calls notice() already
  // gets the new text. A new notice replaces the current one.
  notice_ = std::move(text);
  noticeUntil_ = engine_.time().realClock() + seconds;
  if (noticeHandler_) noticeHandler_(notice_);
}

void Device::frameUpdate(Engine& engine) {
  for (const DesktopOpener::Outcome& outcome : desktop_.poll(engine.time().realClock())) {
    if (outcome.opened)
      showNotice("Opened in your browser");
    else
      showLinkProblem(outcome.problem);
  }
}

void Device::readInput(Engine& engine) {
  Input* input = engine.findService<Input>();
  if (input && input->keyPressed(SDL_SCANCODE_F9)) toggleReachability();
}

}  // namespace blz
