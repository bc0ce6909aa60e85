#pragma once

#include <string_view>

namespace blz {

// What the window remembers between runs. The app keeps these in the preference store under
// the engine's own keys below (the game's code never reads them).
struct WindowSettings {
  static constexpr std::string_view kWidthKey = "engine.window.width";
  static constexpr std::string_view kHeightKey = "engine.window.height";
  static constexpr std::string_view kFullscreenKey = "engine.window.fullscreen";
  static constexpr int kMinWidth = 320;
  static constexpr int kMinHeight = 240;
  static constexpr int kMaxSide = 16384;

  // The size in windowed mode (kept while fullscreen), in window coordinates.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;

  // The same settings with a damaged or absurd size replaced: too small is raised to the
  // minimum, too large or non-positive falls back to the default.
  WindowSettings sanitized() const {
    WindowSettings out = *this;
    if (out.width <= 0 || out.width > kMaxSide || out.height <= 0 || out.height > kMaxSide) {
      out.width = WindowSettings{}.width;
      out.height = WindowSettings{}.height;
    }
    if (out.width < kMinWidth) out.width = kMinWidth;
    if (out.height < kMinHeight) out.height = kMinHeight;
    return out;
  }
  bool operator==(const WindowSettings&) const = default;
};

}  // namespace blz
