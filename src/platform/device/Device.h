#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/device/DesktopOpener.h"
#include "platform/device/Reachability.h"

namespace blz {

class Engine;

struct DeviceSettings {
  // Headless runs never start a browser: links are logged as they would be opened.
  bool headless = true;
  // The internet as the game sees it at start; the app passes None for --offline.
  Reachability reachability = Reachability::LocalNetwork;
  // The desktop's program that opens a link given as its one argument.
  std::string linkOpener = "xdg-open";
};

// The phone around the game: vibration, internet reachability, opening links, quitting and
// keeping the screen on. F9 switches the internet off and on at run time (a check of the
// game's offline paths) and shows a short notice. Install it after the input system so its
// read-input step sees this frame's keys. Main thread only.
//
//   blz::Device::install(engine, {.headless = headless, .reachability = offline ?
//                                 blz::Reachability::None : blz::Reachability::LocalNetwork});
//   engine.service<blz::Device>().vibrate();
class Device : public EngineSystem {
 public:
  static constexpr double kNoticeSeconds = 2.0;
  static constexpr int kVibrationMilliseconds = 400;

  Device(Engine& engine, DeviceSettings settings);
  static Device& install(Engine& engine, DeviceSettings settings);

  // Rumbles every connected gamepad; without one, writes one log line.
  void vibrate();

  Reachability reachability() const { return reachability_; }
  bool internetReachable() const { return reachability_ != Reachability::None; }
  void setReachability(Reachability reachability);
  // Off when on (remembering how it was on), back to that when off; shows a notice.
  void toggleReachability();

  // Hands an allowed link to the desktop's opener (see LinkPolicy); refuses others with a log
  // line. False when refused or the opener could not be started. Either way a notice says what
  // happened; an opener that ends in failure later says so in a notice of its own.
  bool openLink(std::string_view link);
  // Test seam: receives every link that passed the policy instead of the desktop's opener.
  using LinkOpener = std::function<bool(const std::string& link)>;
  void setLinkOpener(LinkOpener opener) { opener_ = std::move(opener); }

  void quit();
  // No screen saver or screen dimming while on (a window must exist for it to matter).
  void keepScreenOn(bool on);
  bool screenKeptOn() const { return screenKeptOn_; }

  // A short text for the screen ("Internet off"), for `seconds` of real time; the UI shows
  // notice() while it has one, or takes each new one through the handler.
  std::optional<std::string> notice() const;
  void setNoticeHandler(std::function<void(const std::string&)> handler) {
    noticeHandler_ = std::move(handler);
  }
  void showNotice(std::string text, double seconds = kNoticeSeconds);

  void readInput(Engine& engine) override;
  void frameUpdate(Engine& engine) override;

 private:
  bool openWithDesktop(const std::string& link);
  void showLinkProblem(const std::string& problem);

  Engine& engine_;
  Reachability reachability_;
  Reachability lastOnline_;
  LinkOpener opener_;
  DesktopOpener desktop_;
  bool screenKeptOn_ = false;
  std::string notice_;
  double noticeUntil_ = -1;
  std::function<void(const std::string&)> noticeHandler_;
};

}  // namespace blz
