#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/WindowSettings.h"

union SDL_Event;
struct SDL_Window;

namespace blz {

// The OpenGL flavour of the context: desktop 3.3 core, or OpenGL ES 3.0 where that is all
// there is. Shaders are written once for both.
enum class GlApi { Core33, Es30 };

struct WindowOptions {
  std::string title = "Blazeline";
  WindowSettings settings;
  bool vsync = true;
  // Tried first; the other flavour is the fallback.
  GlApi api = GlApi::Core33;
};

// The program's window and its OpenGL context (SDL2; libepoxy loads the functions). Works on
// a desktop, under Xvfb, and with SDL's offscreen driver (SDL_VIDEODRIVER=offscreen, EGL),
// which draws with no display at all. Main thread only. It reads no events itself: whoever
// polls SDL's events passes them to handleEvent.
class Window {
 public:
  // Opens the window and makes its context current; null, with the reason in the log, when no
  // window or no OpenGL 3.3 / ES 3.0 context can be made (run headless then).
  static std::unique_ptr<Window> open(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Resizes, the close button, and the fullscreen keys (F11, Alt+Enter).
  void handleEvent(const SDL_Event& event);

  bool fullscreen() const { return settings_.fullscreen; }
  void setFullscreen(bool fullscreen);
  void toggleFullscreen() { setFullscreen(!fullscreen()); }

  // The size and mode to remember for the next run.
  const WindowSettings& settings() const { return settings_; }
  // Goes up whenever settings() changes, so the app saves only then.
  std::uint64_t settingsRevision() const { return settingsRevision_; }
  // The close button was pressed (the app decides what that means).
  bool closeRequested() const { return closeRequested_; }

  // The frame's size in pixels (larger than size() on high-density screens).
  glm::ivec2 drawableSize() const;
  // The size in window coordinates, the unit of SDL's pointer positions.
  glm::ivec2 size() const;
  GlApi api() const { return api_; }
  // The GL driver's name for the device that draws (GL_RENDERER), e.g. "llvmpipe (LLVM 15.0.6,
  // 256 bits)" for Mesa's software rasteriser.
  const std::string& rendererName() const { return rendererName_; }
  // Whether the swap waits for the display; when false the main loop caps the frame rate.
  bool vsync() const { return vsync_; }
  SDL_Window* sdlWindow() const { return window_; }
  void swapBuffers();

  // Runs `release` while the window closes, with its GL context still current, so whoever
  // holds GL objects of this context can free them. Returns a number for removeCloseHook.
  int addCloseHook(std::function<void()> release);
  void removeCloseHook(int id);

 private:
  Window() = default;
  bool createContext(GlApi preferred);
  void enableVsync(bool wanted);
  void handleWindowEvent(const SDL_Event& event);
  void rememberWindowedSize();
  void changed() { ++settingsRevision_; }

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GlApi api_ = GlApi::Core33;
  std::string rendererName_;
  WindowSettings settings_;
  std::uint64_t settingsRevision_ = 0;
  bool vsync_ = false;
  bool finishOnSwap_ = false;
  bool closeRequested_ = false;
  bool videoStarted_ = false;
  std::vector<std::pair<int, std::function<void()>>> closeHooks_;
  int nextHook_ = 0;
};

}  // namespace blz
