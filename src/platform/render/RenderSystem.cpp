/*
 * Ties the engine's frame to the window: it steps particles, prepares a newly built scene and
 * draws each picture. render() gathers the visible components, draws shadows, then cameras and
 * markers into an offscreen scene, presents that to the window, lays the UI over it, serves
 * captures and swaps. The quality level chooses which offscreen path is used, so it must not
 * change between beginScene() and presentScene(). Without a window the GL helpers stay null and
 * drawing is skipped, while particles and lighting settings are still handled.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>

#include <epoxy/gl.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DriverAllocations.h"
#include "platform/render/Light.h"
#include "platform/render/MeshModel.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcess.h"
#include "platform/render/RenderList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Texture.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"
#include "platform/render/register_render.h"
#include "platform/ui/UiSystem.h"

namespace blz {
namespace {

float millisecondsBetween(std::chrono::steady_clock::time_point a,
                          std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<float, std::milli>(b - a).count();
}

// The process's CPU time, every thread's: the software rasteriser's threads too.
double processCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Waits for the driver and adds the CPU time since the last mark to one part of the frame.
class PassClock {
 public:
  // When off, mark() returns before glFinish(), so an untimed frame never stalls on the driver
  // here.
  explicit PassClock(bool on) : on_(on), last_(on ? processCpuMilliseconds() : 0) {}
  void mark(float& part) {
    if (!on_) return;
    glFinish();
    const double now = processCpuMilliseconds();
    part += static_cast<float>(now - last_);
    last_ = now;
  }

 private:
  bool on_;
  double last_;
};

}  // namespace

// A second call returns the system already installed and ignores its `window`. The loaders capture
// their own copy of the content directory because they run after this function has returned.
RenderSystem& RenderSystem::install(Engine& engine, Window* window) {
  if (RenderSystem* existing = engine.system<RenderSystem>()) return *existing;
  registerRenderTypes();
  const auto contentDir = engine.config().contentDir;
  engine.assets().setLoader<Texture>(
      [contentDir](std::string_view name) { return Texture::loadFromContent(contentDir, name); });
  engine.assets().setLoader<MeshModel>(
      [contentDir](std::string_view name) { return MeshModel::loadFromContent(contentDir, name); });
  RenderSystem& system = engine.addSystem(std::unique_ptr<RenderSystem>(new RenderSystem(window)));
  system.syncScreenSize(engine);
  return system;
}

RenderSystem::RenderSystem(Window* window) : window_(window) {
  if (!window_) return;
  DriverAllocations ignored;
  renderer_ = std::make_unique<Renderer>(window_->api());
  uiRenderer_ = std::make_unique<UiRenderer>(window_->api());
  sceneTarget_ = std::make_unique<SceneTarget>(window_->api());
  postProcess_ = std::make_unique<PostProcess>(window_->api());
  automaticScale_ = SceneTarget::automaticScale(window_->rendererName());
  // Starts at Low or High, never Medium; only setQuality() can choose that.
  automaticQuality_ = automaticScale_ < 1 ? RenderQuality::Low : RenderQuality::High;
  quality_ = automaticQuality_;
  renderer_->setQuality(quality_);
  sceneTarget_->setSmooth(quality_ != RenderQuality::Low);
  // Goes round setSceneScale(), which would pin the scale and stop later quality changes from
  // adjusting it.
  applySceneScale(SceneTarget::qualityScale(quality_, automaticScale_));
  // A window closed before the engine ends takes the GL objects with it, and drawing stops.
  closeHook_ = window_->addCloseHook([this] {
    postProcess_.reset();
    sceneTarget_.reset();
    uiRenderer_.reset();
    renderer_.reset();
    // With this null the destructor leaves the window alone, and with the renderer gone render()
    // returns at once.
    window_ = nullptr;
  });
}

// The hook captures `this`, so it must not outlive the system.
RenderSystem::~RenderSystem() {
  if (window_) window_->removeCloseHook(closeHook_);
}

// Once a scale is set here, setQuality() no longer touches it; nothing in these methods lifts the
// pin.
void RenderSystem::setSceneScale(float scale) {
  scalePinned_ = true;
  applySceneScale(scale);
}

void RenderSystem::setQuality(RenderQuality quality) {
  quality_ = quality;
  if (renderer_) renderer_->setQuality(quality);
  if (sceneTarget_) sceneTarget_->setSmooth(quality != RenderQuality::Low);
  Log::info("Render quality: " + std::string(RenderQualityNames::name(quality)));
  if (!scalePinned_) applySceneScale(SceneTarget::qualityScale(quality, automaticScale_));
}

void RenderSystem::applySceneScale(float scale) {
  const float clamped = SceneTarget::clampScale(scale);
  if (clamped == sceneScale_) return;
  sceneScale_ = clamped;
  Log::info("3D scene drawn at " + std::to_string(static_cast<int>(std::lround(clamped * 100))) +
            "% of the window's resolution");
}

void RenderSystem::syncScreenSize(Engine& engine) {
  if (!window_) return;
  const glm::ivec2 size = window_->drawableSize();
  // A zero size, as a minimised window may report, is ignored and the last good one kept, so no
  // target is made with an empty side.
  if (size.x > 0 && size.y > 0) engine.screen() = Screen{size.x, size.y};
}

void RenderSystem::readInput(Engine& engine) {
  syncScreenSize(engine);
}

void RenderSystem::frameUpdate(Engine& engine) {
  // Particles that touch nothing only show on a screen; each system draws its own random
  // numbers, so leaving them be changes nothing else.
  const bool onlySeen = engine.skipsUnseenWork();
  const float delta = engine.time().delta();
  engine.findComponents(particleSystems_);
  for (ParticleSystem* system : particleSystems_) {
    if (!system->activeAndEnabled() || (onlySeen && !system->collides)) continue;
    // Stepping it here as well would advance it twice; until physics takes over, a colliding
    // system is stepped by this loop.
    if (system->collides && system->steppedByPhysics()) continue;
    system->simulate(delta);
  }
}

void RenderSystem::sceneBuilt(Engine& engine) {
  lighting_ = SceneLighting::fromSettings(engine.sceneSettings());
  if (renderer_) prepareScene(engine);
}

Screen RenderSystem::sceneSize(const Screen& window) const {
  return sceneScale_ < 1 ? SceneTarget::scaled(window, sceneScale_) : window;
}

// The scene is drawn apart (through High's finish, or into the scene target at its scale) and
// then covers the whole window: the window itself is never cleared.
void RenderSystem::beginScene(const Screen& window) {
  if (quality_ == RenderQuality::High)
    postProcess_->begin(sceneSize(window));
  else
    sceneTarget_->begin(sceneSize(window));
}

void RenderSystem::presentScene(const Screen& window) {
  if (quality_ == RenderQuality::High)
    postProcess_->present(window);
  else
    sceneTarget_->present(window);
}

// Behind the loading screen: the frame that follows paints over all of it.
void RenderSystem::prepareScene(Engine& engine) {
  DriverAllocations ignored;
  syncScreenSize(engine);
  const Screen screen = engine.screen();
  // Takes in hidden and disabled components too, so that what appears later in play has been
  // prepared as well.
  const RenderList surfaces = RenderList::everything(engine.roots());
  // Thrown away, so this work doesn't show up in the published frame statistics.
  RenderStats unseen;
  renderer_->prepareShadows(surfaces, unseen);
  beginScene(screen);
  const auto pointLights =
      std::count_if(surfaces.lights.begin(), surfaces.lights.end(),
                    [](const Light* l) { return l->kind != LightKind::Directional; });
  renderer_->prepare(surfaces, static_cast<int>(pointLights), unseen);
  presentScene(screen);
  if (auto* ui = engine.findService<UiSystem>())
    uiRenderer_->draw(ui->buildDrawList(), screen.height, unseen);
  // There is no buffer swap here, so this picture is not put on the screen.
  renderer_->endFrame();
}

void RenderSystem::render(Engine& engine) {
  if (!renderer_) return;
  // The driver makes the rest of its lasting state on the first draw.
  std::optional<DriverAllocations> firstFrame;
  // True on the first call only. The optional keeps the object alive until render() returns, past
  // the swap.
  if (framesDrawn_++ == 0) firstFrame.emplace();
  const auto start = std::chrono::steady_clock::now();
  syncScreenSize(engine);
  const Screen screen = engine.screen();
  RenderStats stats;
  // An unset time point means there was no earlier frame, so the frame time stays 0.
  if (lastFrame_ != std::chrono::steady_clock::time_point{})
    stats.frameMilliseconds = millisecondsBetween(lastFrame_, start);
  lastFrame_ = start;

  PassClock clock(timingPasses_);
  const RenderList list = RenderList::collect(engine);
  const Screen scene = sceneSize(screen);
  renderer_->setClock(static_cast<float>(engine.time().gameClock()));
  if (const Camera* main = Camera::main(engine))
    renderer_->castShadows(*main, list, lighting_, scene, stats);
  clock.mark(stats.passCpu.shadows);
  beginScene(screen);
  for (const Camera* camera : list.cameras)
    renderer_->drawCamera(*camera, list, lighting_, scene, groundProbe_, stats);
  // Drawn before presentScene(), so markers share the scene's scale and finish. The UI comes after
  // it and goes to the window at full resolution.
  if (markers_.visible()) {
    markers_.paint(engine);
    if (const Camera* main = Camera::main(engine))
      renderer_->drawMarkers(*main, markers_, scene, stats);
  }
  clock.mark(stats.passCpu.scene);
  presentScene(screen);
  clock.mark(stats.passCpu.finish);
  if (auto* ui = engine.findService<UiSystem>())
    uiRenderer_->draw(ui->buildDrawList(), screen.height, stats);
  clock.mark(stats.passCpu.ui);
  // Read after the UI, so captures include it, and before the swap, after which the back buffer's
  // contents are undefined.
  if (!captures_.empty()) {
    const RgbaImage frame = renderer_->readFrame(screen);
    // The list is moved out first, so a receiver that asks for another capture queues it for the
    // next frame instead of changing the vector being walked.
    auto receivers = std::move(captures_);
    captures_.clear();
    for (auto& receive : receivers) receive(frame);
  }
  // The read-back comes last in the condition because it is costly: it runs only while watching
  // and until a frame that isn't all black has been found. The time is taken after the swap, once
  // that frame has been handed over.
  const bool firstPicture =
      watchingFirstPicture_ && !firstPicture_ && !renderer_->readFrame(screen).allBlack();
  renderer_->endFrame();
  window_->swapBuffers();
  clock.mark(stats.passCpu.show);
  if (firstPicture) firstPicture_ = std::chrono::steady_clock::now();
  stats.renderMilliseconds = millisecondsBetween(start, std::chrono::steady_clock::now());
  // Published whole at the end, so a reader during the frame, such as the UI, gets the previous
  // frame's complete figures.
  stats_ = stats;
}

void RenderSystem::captureNextFrame(std::function<void(const RgbaImage&)> receiver) {
  captures_.push_back(std::move(receiver));
}

// The path is captured by copy because the receiver runs in a later render().
void RenderSystem::screenshotNextFrame(const std::filesystem::path& file) {
  captureNextFrame([file](const RgbaImage& frame) { Screenshot::write(frame, file); });
}

}  // namespace blz
