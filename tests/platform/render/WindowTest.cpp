/*
 * Drives an SDL window and its OpenGL context with hand-built events and whole engine frames. The
 * events go straight to handleEvent instead of through SDL's queue, so a test controls their order
 * and reads the outcome from the window's settings or close flag. The drawing tests lend the
 * window to a render system and run frames on an engine taken out of headless mode. Each test
 * first checks that it got the context it needs.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/ui/UiSystem.h"
#include "support/GlContext.h"

using blz::GlApi;
using blz::Window;

namespace {

std::unique_ptr<Window> openWindow(GlApi api = GlApi::Core33) {
  blz::Log::setEcho(false);
  // The final 0 keeps a driver already set in the environment; without one, windows open
  // offscreen.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  return Window::open({"window test", {640, 360, false}, false, api});
}

SDL_Event key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.keysym.mod = modifiers;
  return e;
}

// The event carries no size, as data1 and data2 stay 0. When a test then finds 800 in the
// settings, that number cannot have come from the event.
SDL_Event resized(const Window& window) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.windowID = SDL_GetWindowID(window.sdlWindow());
  return e;
}

TEST(WindowTest, FullscreenKeysToggleAndTheWindowedSizeIsKept) {
  auto window = openWindow();
  BLZ_NEEDS_GL(window, "no OpenGL context here");
  window->setFullscreen(true);
  if (!window->fullscreen()) GTEST_SKIP() << "this video driver has no fullscreen";
  window->setFullscreen(false);

  const auto revision = window->settingsRevision();
  window->handleEvent(key(SDLK_F11));
  EXPECT_TRUE(window->settings().fullscreen);
  EXPECT_GT(window->settingsRevision(), revision);
  window->handleEvent(resized(*window));  // the fullscreen size is not the one to remember
  EXPECT_EQ(window->settings().width, 640);
  window->handleEvent(key(SDLK_RETURN, KMOD_LALT));
  EXPECT_FALSE(window->settings().fullscreen);
  window->handleEvent(key(SDLK_RETURN));  // Enter alone is a game key
  EXPECT_FALSE(window->settings().fullscreen);
  EXPECT_EQ(window->settings().width, 640);
  EXPECT_EQ(window->settings().height, 360);
}

TEST(WindowTest, ResizesAreRememberedAndTheCloseButtonIsReported) {
  auto window = openWindow();
  BLZ_NEEDS_GL(window, "no OpenGL context here");
  SDL_SetWindowSize(window->sdlWindow(), 800, 500);
  window->handleEvent(resized(*window));
  EXPECT_EQ(window->settings().width, 800);
  EXPECT_EQ(window->settings().height, 500);

  // Starting from the resize event keeps its window ID, so just the event kind has to change.
  SDL_Event close = resized(*window);
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_FALSE(window->closeRequested());
  window->handleEvent(close);
  EXPECT_TRUE(window->closeRequested());
}

TEST(WindowTest, TheSameShadersDrawUnderOpenGlEs3) {
  auto window = openWindow(GlApi::Es30);
  BLZ_NEEDS_GL(window && window->api() == GlApi::Es30, "no OpenGL ES 3.0 context here");
  blz::Engine engine;
  engine.setHeadless(false);
  blz::UiSystem::install(engine);
  auto& render = blz::RenderSystem::install(engine, window.get());
  engine.loadSceneNow(BLZ_SOURCE_DIR "/tests/platform/render/fixtures/TwoCameras.json");
  blz::RgbaImage frame;
  // The request has to come before the frame it captures. The callback copies the image into a
  // local that the checks can read afterwards.
  render.captureNextFrame([&](const blz::RgbaImage& image) { frame = image; });
  engine.runFrame();
  ASSERT_EQ(frame.width, 640);
  const blz::Color c = frame.pixel(320, 180);
  EXPECT_TRUE(c.r > 0.5f && c.g < 0.15f && c.b < 0.15f) << c.r << " " << c.g << " " << c.b;
  EXPECT_GE(render.stats().uiDrawCalls, 1);
}

TEST(WindowTest, ClosingTheWindowFirstStopsDrawingCleanly) {
  auto window = openWindow();
  BLZ_NEEDS_GL(window, "no OpenGL context here");
  blz::Engine engine;
  engine.setHeadless(false);
  auto& render = blz::RenderSystem::install(engine, window.get());
  engine.runFrame();
  EXPECT_TRUE(render.drawing());
  // The window dies while the render system, which was given a bare pointer to it, lives on. That
  // pointer has to read as null from here.
  window.reset();
  EXPECT_FALSE(render.drawing());
  EXPECT_EQ(render.window(), nullptr);
  engine.runFrame();  // nothing is drawn, nothing breaks
}

}  // namespace
