// Cost of a drawn frame at 1280x720 through the GL renderer (llvmpipe here): a town of 2,000
// meshes with the truck, fires, smoke and the water jet (about 300 particles), with and
// without a full HUD of 150 UI elements. Each iteration is one engine frame followed by
// glFinish, so the software rasteriser's work is inside the time. Reports the median and 90th
// percentile frame time and the draw calls. Runs with SDL's offscreen driver unless
// SDL_VIDEODRIVER says otherwise; BLZ_RENDER_BENCH_SHOT=file.png saves a picture of the scene.
// Also: the time from nothing to the first frame shown.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

using blz::Color;
using blz::PrimitiveShape;
using blz::SceneObject;

// Position and scale are relative to `parent`; with a null parent the mesh stands on its own in
// the scene. The returned reference lets callers finish the material, or reach the scene object
// through object(), as the ground, wheels and beacon do.
blz::MeshRenderer& addMesh(blz::Engine& engine, SceneObject* parent, PrimitiveShape shape,
                           glm::vec3 position, glm::vec3 scale, Color color) {
  SceneObject& o = engine.createObject("Mesh", parent);
  o.setLocalPosition(position);
  o.setScaleInParent(scale);
  auto& m = o.addComponent<blz::MeshRenderer>();
  m.mesh = shape;
  m.material.color = color;
  return m;
}

// A checkerboard of 8-pixel squares: pixel (8, 0) gives 1 + 0, odd, so 0.36, while (8, 8) gives 2,
// even, so 0.3. Eight squares a side is an even number, so the pattern carries on unbroken where
// the tiled texture repeats.
std::shared_ptr<blz::Texture> asphalt() {
  auto t = std::make_shared<blz::Texture>();
  t->image = blz::RgbaImage(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float v = (x / 8 + y / 8) % 2 ? 0.36f : 0.3f;
      t->image.setPixel(x, y, {v, v, v * 1.05f, 1});
    }
  return t;
}

// Boxes, cylinders and spheres as buildings, trees and posts, then the truck of boxes and
// cylinders: `count` meshes in all.
void buildTown(blz::Engine& engine, int count) {
  auto& ground =
      addMesh(engine, nullptr, PrimitiveShape::Plane, {0, 0, 0}, {600, 1, 600}, {1, 1, 1, 1});
  ground.material.mainTexture.asset = asphalt();
  ground.material.tiling = {60, 60};
  const Color palette[] = {{0.8f, 0.75f, 0.65f},
                           {0.6f, 0.3f, 0.25f},
                           {0.5f, 0.55f, 0.6f},
                           {0.9f, 0.9f, 0.85f},
                           {0.35f, 0.4f, 0.3f}};
  blz::Random& random = engine.random();
  // The ground is the first mesh counted. Each round adds three, so the loop can step past its
  // limit by up to two: a count of 2000 stops at 1981 after 660 rounds, a count of 100 at 82 after
  // 27. The truck's ten meshes come on top and are not counted in `made`.
  int made = 1;
  for (int i = 0; made < count - 20; ++i) {
    // Twenty columns 14 apart, with rows going back along negative z. The integer division must
    // come before the cast to give whole rows: i = 45 is column 5, row 2, so x = -70 and z = -38.
    const float x = static_cast<float>(i % 20) * 14 - 140,
                z = -static_cast<float>(i / 20) * 14 - 10;
    const float height = random.floatInRange(4, 18);
    // The centre is set at half the random height so that tall and low boxes share the same base
    // level. As 20 columns are a multiple of the 5 colours, each column keeps one colour all the
    // way back.
    addMesh(engine, nullptr, PrimitiveShape::Box, {x, height / 2, z}, {8, height, 8},
            palette[i % 5]);
    addMesh(engine, nullptr, PrimitiveShape::Cylinder, {x + 6, 1.5f, z + 6}, {0.35f, 3, 0.35f},
            {0.4f, 0.3f, 0.2f});
    addMesh(engine, nullptr, PrimitiveShape::Sphere, {x + 6, 3.8f, z + 6}, {2.6f, 2.6f, 2.6f},
            {0.2f, 0.5f, 0.2f});
    made += 3;
  }
  SceneObject& truck = engine.createObject("Truck");
  truck.setPosition({0, 0, 8});
  truck.addComponent<blz::BlobShadow>();
  addMesh(engine, &truck, PrimitiveShape::Box, {0, 1.4f, 0}, {2.4f, 1.6f, 6}, {0.85f, 0.1f, 0.08f});
  addMesh(engine, &truck, PrimitiveShape::Box, {0, 2.5f, -2}, {2.3f, 1, 1.8f},
          {0.85f, 0.1f, 0.08f});
  addMesh(engine, &truck, PrimitiveShape::Box, {0, 2.4f, 1}, {0.4f, 0.3f, 3.5f},
          {0.8f, 0.8f, 0.8f});
  for (int w = 0; w < 6; ++w) {
    // Odd wheels go on one side and even ones on the other, in three axles at z -2.2, 0 and 2.2; w
    // = 3 gives x 1.2, z 0. The division w / 2 is an integer one, which is what pairs the wheels.
    auto& wheel = addMesh(engine, &truck, PrimitiveShape::Cylinder,
                          {w % 2 ? 1.2f : -1.2f, 0.5f, (w / 2) * 2.2f - 2.2f}, {1, 0.4f, 1},
                          {0.1f, 0.1f, 0.1f});
    // Turns the cylinder on its side, so its 0.4 height becomes the wheel's width across the
    // truck.
    wheel.object().setLocalAngles({0, 0, 90});
  }
  auto& beacon = addMesh(engine, &truck, PrimitiveShape::Sphere, {0, 3.1f, -2}, {0.3f, 0.3f, 0.3f},
                         {0.2f, 0.4f, 1});
  beacon.material.emission = {0.2f, 0.4f, 1};
}

// The object is inactive while the component is added and given its preset, so it first becomes
// active with its settings in place. Position and angles are in the world, not relative to another
// object.
void addEffect(blz::Engine& engine, blz::ParticlePreset preset, glm::vec3 position,
               glm::vec3 euler = {}) {
  SceneObject& o = engine.createObject("Effect");
  o.setActive(false);
  o.setPosition(position);
  o.setAngles(euler);
  o.addComponent<blz::ParticleSystem>().settings = blz::ParticleSettings::preset(preset);
  o.setActive(true);
}

void buildEffects(blz::Engine& engine) {
  addEffect(engine, blz::ParticlePreset::Fire, {-6, 0.3f, -24});
  addEffect(engine, blz::ParticlePreset::Fire, {4, 0.3f, -30});
  addEffect(engine, blz::ParticlePreset::Smoke, {-6, 2, -24});
  // Placed in world space just ahead of the truck's hull, which spans z 5 to 11. It is no child of
  // the truck, so moving the truck means moving this too.
  addEffect(engine, blz::ParticlePreset::WaterJet, {0, 2.6f, 3}, {12, 0, 0});
  // One light for each fire, at the same x and z but 1.2 higher; keep the two lists of positions
  // in step.
  for (glm::vec3 at : {glm::vec3(-6, 1.5f, -24), glm::vec3(4, 1.5f, -30)}) {
    SceneObject& glow = engine.createObject("Glow");
    glow.setPosition(at);
    auto& light = glow.addComponent<blz::Light>();
    light.color = {1, 0.55f, 0.2f};
    light.intensity = 2;
    light.range = 14;
  }
}

// 50 rows of a rounded panel holding a circle icon and a label: 150 elements.
std::vector<blz::Text*> buildHud(blz::Engine& engine) {
  SceneObject& canvas = engine.createObject("Hud");
  canvas.addComponent<blz::Canvas>();
  std::vector<blz::Text*> labels;
  for (int i = 0; i < 50; ++i) {
    SceneObject& panel = engine.createObject("Panel", &canvas);
    auto& layout = panel.addComponent<blz::RectLayout>();
    // Five columns 240 apart and ten rows 64 apart, leaving gaps of 20 and 8 round the 220 x 56
    // panels. Panel 7 is column 2, row 1, at (0, -236).
    layout.pivotOffset = {static_cast<float>(i % 5) * 240 - 480,
                          static_cast<float>(i / 5) * 64 - 300};
    layout.size = {220, 56};
    auto& back = panel.addComponent<blz::Image>();
    back.shape = blz::ImageShape::RoundedRectangle;
    back.color = {0, 0, 0, 0.35f};
    SceneObject& icon = engine.createObject("Icon", &panel);
    icon.addComponent<blz::RectLayout>().size = {40, 40};
    icon.addComponent<blz::Image>().shape = blz::ImageShape::Circle;
    SceneObject& label = engine.createObject("Label", &panel);
    auto& labelLayout = label.addComponent<blz::RectLayout>();
    // The anchors stretch the label over its panel, so the size below is a difference from the
    // panel's: 220 - 60 leaves 160 of width, at full height.
    labelLayout.setAnchors({0, 0}, {1, 1});
    labelLayout.size = {-60, 0};
    labels.push_back(&label.addComponent<blz::Text>());
    labels.back()->setText("Hose " + std::to_string(i));
  }
  // The pointers refer to components in the engine's scene, so they must not be used after the
  // engine is gone.
  return labels;
}

// CPU seconds used by every thread of the process (the rasteriser's threads included), which
// a busy machine disturbs less than the wall clock.
double processCpuSeconds() {
  // Only differences between two readings mean anything here. They can exceed the wall time: four
  // threads busy for 10 ms add 40 ms.
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Sorts its own copy, so the caller's order stays. The index is rounded down, without
// interpolation: of 300 frames, 0.9 * 299 = 269.1 picks element 269. Needs at least one value,
// since size() - 1 would wrap round on an empty vector.
double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void frameAt720p(benchmark::State& state, bool withHud) {
  blz::Log::setEcho(false);
  // The last argument 0 keeps a driver already set in the environment. This must come before the
  // window is opened, when SDL picks its driver.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto window = blz::Window::open({"bench", {1280, 720, false}, false});
  if (!window) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  {
    // The inner block destroys the engine, and the renderer with it, while the window and its GL
    // context still exist.
    blz::Engine engine;
    engine.setHeadless(false);
    blz::UiSystem::install(engine);
    blz::RenderSystem& render = blz::RenderSystem::install(engine, window.get());
    render.lighting().fog = {blz::FogMode::Linear, 60, 260, {0.72f, 0.8f, 0.88f, 1}};
    buildTown(engine, 2000);
    buildEffects(engine);
    std::vector<blz::Text*> labels;
    if (withHud) labels = buildHud(engine);
    SceneObject& eye = engine.createObject("Camera");
    eye.setTag("MainCamera");
    eye.setPosition({0, 9, 24});
    eye.setAngles({-14, 0, 0});
    eye.addComponent<blz::Camera>();
    // This also keeps the costs of the first frames out of the samples.
    engine.runFrames(90);  // the effects fill up
    if (const char* shot = std::getenv("BLZ_RENDER_BENCH_SHOT")) {
      // The suffix is appended to the variable's value, so the runs with and without the HUD write
      // different files. The extra frame takes the picture before any timing starts.
      render.screenshotNextFrame(std::string(shot) + (withHud ? "-hud.png" : ".png"));
      engine.runFrame();
    }

    std::vector<double> frames;
    double cpuSeconds = 0;
    int frame = 0;
    for (auto _ : state) {
      // Every label's number rises by 7 each frame, so no text can be reused from the frame
      // before: label 3 shows 17 in frame 2. The strings are built before the clocks start; what
      // the change costs inside the frame is measured. Without the HUD the list is empty and
      // nothing happens.
      for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText("Score " + std::to_string(frame * 7 + static_cast<int>(i)));
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = processCpuSeconds();
      engine.runFrame();
      // Blocks until the GL work is done, so it has to come before both closing clock readings.
      glFinish();
      cpuSeconds += processCpuSeconds() - cpuStart;
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.SetIterationTime(seconds);
      frames.push_back(seconds * 1000);
      ++frame;
    }
    // These counts describe the last frame drawn, not an average over the run, and are read while
    // the engine still exists.
    const blz::RenderStats& s = render.stats();
    state.counters["median_ms"] = percentile(frames, 0.5);
    state.counters["p90_ms"] = percentile(frames, 0.9);
    state.counters["cpu_ms_all_threads"] = cpuSeconds * 1000 / static_cast<double>(frames.size());
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["mesh_calls"] = s.meshDrawCalls;
    state.counters["ui_calls"] = s.uiDrawCalls;
    state.counters["meshes"] = s.meshesDrawn;
    state.counters["culled"] = s.meshesCulled;
    state.counters["particles"] = s.particlesDrawn;
  }
}

// From nothing to the first frame shown: the window and its context, the renderer's shaders
// and meshes, one frame of a small scene.
void OpenWindowAndShowFirstFrame(benchmark::State& state) {
  blz::Log::setEcho(false);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // There is no manual time here, so the whole body is measured, including the teardown at its
  // end. The engine is declared after the window and so is destroyed before it.
  for (auto _ : state) {
    auto window = blz::Window::open({"bench", {1280, 720, false}, false});
    if (!window) {
      state.SkipWithError("no OpenGL context");
      return;
    }
    blz::Engine engine;
    engine.setHeadless(false);
    blz::UiSystem::install(engine);
    blz::RenderSystem::install(engine, window.get());
    buildTown(engine, 100);
    SceneObject& eye = engine.createObject("Camera");
    eye.setPosition({0, 9, 24});
    eye.addComponent<blz::Camera>();
    engine.runFrame();
    glFinish();
  }
}
BENCHMARK(OpenWindowAndShowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void RenderTownFrame(benchmark::State& state) {
  frameAt720p(state, false);
}
void RenderTownFrameWithHud(benchmark::State& state) {
  frameAt720p(state, true);
}
// Manual time reports what SetIterationTime was given, leaving out the label texts. The fixed 300
// iterations give both variants equally many samples for their percentiles.
BENCHMARK(RenderTownFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(RenderTownFrameWithHud)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
