// Cost of the UI each frame for a full HUD: laying out, hit testing and building the draw list
// of 150 elements (panels, icons, labels that change every frame, buttons), headless.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

// 50 rows of a rounded panel holding a circle icon and a label: 150 elements.
std::vector<blz::Text*> buildHud(blz::Engine& engine) {
  blz::SceneObject& canvas = engine.createObject("Hud");
  canvas.addComponent<blz::Canvas>();
  std::vector<blz::Text*> labels;
  for (int i = 0; i < 50; ++i) {
    blz::SceneObject& panel = engine.createObject("Panel" + std::to_string(i), &canvas);
    auto& layout = panel.addComponent<blz::RectLayout>();
    layout.pivotOffset = {static_cast<float>(i % 5) * 240 - 480,
                          static_cast<float>(i / 5) * 64 - 300};
    layout.size = {220, 56};
    panel.addComponent<blz::Image>().shape = blz::ImageShape::RoundedRectangle;
    panel.addComponent<blz::Button>();
    blz::SceneObject& icon = engine.createObject("Icon", &panel);
    icon.addComponent<blz::RectLayout>().size = {40, 40};
    icon.addComponent<blz::Image>().shape = blz::ImageShape::Circle;
    blz::SceneObject& label = engine.createObject("Label", &panel);
    auto& labelLayout = label.addComponent<blz::RectLayout>();
    labelLayout.setAnchors({0, 0}, {1, 1});
    labelLayout.size = {-60, 0};
    labels.push_back(&label.addComponent<blz::Text>());
  }
  return labels;
}

void UiFrameForAFullHud(benchmark::State& state) {
  blz::Log::setEcho(false);
  blz::Engine engine;
  blz::UiSystem& ui = blz::UiSystem::install(engine);
  std::vector<blz::Text*> labels = buildHud(engine);
  blz::Pointer pointer;
  pointer.position = {640, 360};
  int frame = 0;
  for (auto _ : state) {
    // Every label changes each frame, the worst case for the text layout cache.
    for (std::size_t i = 0; i < labels.size(); ++i)
      labels[i]->setText("Score " + std::to_string(frame * 7 + static_cast<int>(i)));
    ui.handlePointer(pointer);
    benchmark::DoNotOptimize(ui.buildDrawList().quads.data());
    ++frame;
  }
  state.counters["quads"] = static_cast<double>(ui.drawList().quads.size());
}
BENCHMARK(UiFrameForAFullHud)->Unit(benchmark::kMicrosecond);

}  // namespace
