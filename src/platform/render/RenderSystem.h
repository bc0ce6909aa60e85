#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawPlan.h"
#include "platform/render/MarkerCanvas.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/SceneLighting.h"

namespace blz {

class Engine;
class ParticleSystem;
class Renderer;
class PostProcess;
class SceneTarget;
class UiRenderer;
class Window;

// The engine system of the render module. Every frame it steps the particle systems (also in
// headless runs) and, with a window, draws every active camera lowest depth first, then the
// UI (UiSystem's draw list), and shows the frame. It reads the scene's light and fog settings when
// a scene is built.
//
// Set up by the app:
//   auto window = blz::Window::open(options);          // null: no display, run headless
//   engine.setHeadless(!window);
//   auto& render = blz::RenderSystem::install(engine, window.get());
// A window closed first frees the renderer's GL objects and the system stops drawing.
class RenderSystem : public EngineSystem {
 public:
  // Adds the render system to the engine (also as its service) and the texture loader to its
  // asset library; call before loading scenes with textures. Without a window nothing touches
  // OpenGL. A second call returns the system already installed.
  static RenderSystem& install(Engine& engine, Window* window);
  ~RenderSystem() override;

  void readInput(Engine& engine) override;
  void frameUpdate(Engine& engine) override;
  void render(Engine& engine) override;
  void sceneBuilt(Engine& engine) override;

  // The active scene's light and fog; game code may change them (they reset on a scene load).
  SceneLighting& lighting() { return lighting_; }
  const RenderStats& stats() const { return stats_; }
  // The debug view's markers, drawn over the main camera's picture while shown.
  MarkerCanvas& markers() { return markers_; }
  bool drawing() const { return renderer_ != nullptr; }
  Window* window() const { return window_; }

  // Hands the next drawn frame (scene and UI, before it is shown) to `receiver`. Headless,
  // nothing is drawn and the receiver is never called.
  void captureNextFrame(std::function<void(const RgbaImage&)> receiver);
  // Writes the next drawn frame as a PNG file and logs where (or why not).
  void screenshotNextFrame(const std::filesystem::path& file);

  // From now on each frame drawn is read back until one is not all black; the moment it is
  // shown is kept (the start-up figure of the benchmarks). Costs a read of every frame until then.
  void watchFirstPicture() { watchingFirstPicture_ = true; }
  // When the first frame that was not all black was shown, once watched for and seen.
  std::optional<std::chrono::steady_clock::time_point> firstPictureShown() const {
    return firstPicture_;
  }

  // The fraction of the window's width and height the 3D scene is drawn at (the UI is always
  // drawn at full resolution). Follows the quality unless set here, which holds it for the run
  // (--scene-scale). Clamped to [SceneTarget::kMinScale, 1].
  float sceneScale() const { return sceneScale_; }
  void setSceneScale(float scale);

  // Low on a software rasteriser (and headless), High on graphics hardware, until set.
  RenderQuality quality() const { return quality_; }
  // Takes effect from the next frame drawn; logs the change.
  void setQuality(RenderQuality quality);
  RenderQuality automaticQuality() const { return automaticQuality_; }

  // With `on`, every frame waits for the driver at the end of each of its parts and keeps the
  // CPU time each took in stats().passCpu: a profile of where a frame goes, at some cost of its
  // own (for the benchmarks).
  void timePasses(bool on) { timingPasses_ = on; }

  // Where blob shadows find the ground (physics can answer with a ray cast).
  void setGroundProbe(DrawPlan::GroundProbe probe) { groundProbe_ = std::move(probe); }

 private:
  explicit RenderSystem(Window* window);
  void syncScreenSize(Engine& engine);
  // Draws each kind of surface of a scene just built once, so that its first frames build no
  // shaders and upload no meshes or textures.
  void prepareScene(Engine& engine);
  // The size the 3D scene is drawn at in a window of `window`.
  Screen sceneSize(const Screen& window) const;
  // Binds and clears where this frame's scene is drawn; presentScene puts it in the window.
  void beginScene(const Screen& window);
  void presentScene(const Screen& window);

  Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<UiRenderer> uiRenderer_;
  std::unique_ptr<SceneTarget> sceneTarget_;
  std::unique_ptr<PostProcess> postProcess_;  // High's glow, tone and smooth edges
  void applySceneScale(float scale);

  float sceneScale_ = 1;
  // The scene scale the GL renderer suggests at Low (below 1 on a software rasteriser).
  float automaticScale_ = 1;
  bool scalePinned_ = false;
  RenderQuality quality_ = RenderQuality::Low;
  RenderQuality automaticQuality_ = RenderQuality::Low;
  SceneLighting lighting_;
  MarkerCanvas markers_;
  RenderStats stats_;
  DrawPlan::GroundProbe groundProbe_;
  std::vector<std::function<void(const RgbaImage&)>> captures_;
  std::chrono::steady_clock::time_point lastFrame_{};
  std::uint64_t framesDrawn_ = 0;
  bool watchingFirstPicture_ = false;
  bool timingPasses_ = false;
  std::optional<std::chrono::steady_clock::time_point> firstPicture_;
  int closeHook_ = 0;
  std::vector<ParticleSystem*> particleSystems_;  // kept from frame to frame: no allocation
};

}  // namespace blz
