/*
 * Opens an SDL window with an OpenGL context, follows its events and keeps the size and mode worth
 * saving. open starts SDL's video, tries two context flavours, then sets up vsync and the title;
 * whichever step fails, the destructor undoes just the steps that were reached. Events and
 * fullscreen changes both end in settings_, and changed raises the revision only when something in
 * it really differs. Close hooks run first in the destructor, while the context still exists.
 */
#include "platform/render/Window.h"

#include <string_view>

#include <epoxy/gl.h>

#include "platform/core/Log.h"
#include "platform/render/DriverAllocations.h"
#include "platform/sdl/SdlLibrary.h"

namespace blz {
namespace {

// SDL reads these attributes when the window and context are created, so this runs before both.
// The reset keeps a failed attempt's values out of the next one.
void requestContext(GlApi api) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The scene is drawn into a frame of its own, with its own depth; the window's frame then
  // only takes the finished scene and the UI, which a software rasteriser copies and blends a
  // row at a time where no depth buffer is bound.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  if (api == GlApi::Core33) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  }
}

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
  // A held key repeats, and without this the window would flip in and out of fullscreen.
  if (key.repeat) return false;
  if (key.keysym.sym == SDLK_F11) return true;
  const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
  return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
  DriverAllocations ignored;
  std::unique_ptr<Window> window(new Window());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::warning(std::string("no video device: ") + SDL_GetError());
    return nullptr;
  }
  // From here on the destructor also shuts video down, even when open returns null below.
  window->videoStarted_ = true;
  window->settings_ = options.settings.sanitized();
  if (!window->createContext(options.api)) return nullptr;
  window->rendererName_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  Log::info(std::string("OpenGL: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
            " on " + window->rendererName_ + " (" + SDL_GetCurrentVideoDriver() + ")");
  // The offscreen driver's swap hands nothing to a display, so nothing waits for the frame:
  // queued frames would pile up in the driver (hundreds of megabytes, then long stalls).
  window->finishOnSwap_ = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  window->enableVsync(options.vsync);
  if (!options.title.empty()) SDL_SetWindowTitle(window->window_, options.title.c_str());
  return window;
}

// Tries the preferred flavour, then the other. The window is made anew for each attempt because
// its pixel format follows the attributes; on failure both pointers are null and the log carries
// the last error.
bool Window::createContext(GlApi preferred) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::string failure;
  const GlApi other = preferred == GlApi::Core33 ? GlApi::Es30 : GlApi::Core33;
  for (GlApi api : {preferred, other}) {
    requestContext(api);
    window_ = SDL_CreateWindow("Blazeline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings_.width, settings_.height, flags);
    if (!window_) {
      failure = SDL_GetError();
      continue;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_) {
      api_ = api;
      return true;
    }
    failure = SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  Log::warning("no OpenGL 3.3 or ES 3.0 window: " + failure);
  return false;
}

// Needs a current context, so it comes after createContext. SDL returns 0 on success: if -1 is
// refused, 1 is tried, and vsync_ stays false when both are.
void Window::enableVsync(bool wanted) {
  vsync_ = false;
  if (!wanted) {
    SDL_GL_SetSwapInterval(0);
    return;
  }
  // Adaptive vsync first (late frames do not wait a whole refresh), then plain vsync.
  vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() {
  // The list is moved out first, so a hook that calls removeCloseHook does not change the vector
  // being walked. Then the teardown goes backwards: context, window, video.
  auto hooks = std::move(closeHooks_);
  for (auto& [id, release] : hooks) release();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::handleEvent(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.windowID == SDL_GetWindowID(window_)) handleWindowEvent(event);
  } else if (event.type == SDL_KEYDOWN) {
    if (isFullscreenKey(event.key)) toggleFullscreen();
  }
}

void Window::handleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    // One resize can send both events; the second finds the size already stored and leaves the
    // revision alone.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      rememberWindowedSize();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      closeRequested_ = true;
      break;
    default:
      break;
  }
}

// Skipped in fullscreen, where the size is the desktop's and would overwrite the windowed one. A
// window of 200 x 150 is stored as 320 x 240.
void Window::rememberWindowedSize() {
  if (settings_.fullscreen) return;
  const glm::ivec2 now = size();
  WindowSettings next = settings_;
  next.width = now.x;
  next.height = now.y;
  next = next.sanitized();
  if (next == settings_) return;
  settings_ = next;
  changed();
}

void Window::setFullscreen(bool fullscreen) {
  if (fullscreen == settings_.fullscreen) return;
  // Must come before settings_.fullscreen turns true, or it would return at once. A 1280 x 720
  // window keeps that size in settings_ while it fills a larger desktop, and gets it back on
  // leaving.
  if (fullscreen) rememberWindowedSize();
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::warning(std::string("cannot change fullscreen mode: ") + SDL_GetError());
    return;
  }
  settings_.fullscreen = fullscreen;
  if (!fullscreen) SDL_SetWindowSize(window_, settings_.width, settings_.height);
  changed();
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

void Window::swapBuffers() {
  SDL_GL_SwapWindow(window_);
  if (finishOnSwap_) glFinish();
}

// Numbers start at 1, so 0 is never handed out at first and hooks run in the order they were
// added.
int Window::addCloseHook(std::function<void()> release) {
  closeHooks_.emplace_back(++nextHook_, std::move(release));
  return nextHook_;
}

// An unknown number removes nothing, so removing twice does no harm.
void Window::removeCloseHook(int id) {
  std::erase_if(closeHooks_, [id](const auto& hook) { return hook.first == id; });
}

}  // namespace blz
